// Feeds thousands of odd game-state texts to the filter: no crash, a text that is no JSON
// object changes nothing, and whatever is stored is a valid game state that filters to itself.

#include "FuzzSettings.h"
#include "RandomInput.h"
#include "StateChecks.h"

namespace
{
class GameStateFuzz : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    HumpenflugProcessor processor;
};

bool isKnownKey (const juce::Identifier& name)
{
    static const juce::StringArray keys { "credits", "throwCount", "nextTier", "muted", "first", "last", "contest" };
    return keys.contains (name.toString());
}
} // namespace

TEST_F (GameStateFuzz, OddTextsAreFilteredOrIgnored)
{
    fuzz::Engine engine (fuzz::seed + 1);
    const auto count = fuzz::iterations (12000);
    int accepted = 0;

    for (int i = 0; i < count && ! HasFailure(); ++i)
    {
        const auto text = fuzz::randomGameStateText (engine);
        const auto before = fuzz::Snapshot::of (processor);
        const auto parsed = juce::JSON::parse (text);

        processor.setGameState (text);
        const auto stored = processor.getGameState();

        // Arrays count as objects for juce::var; only a JSON object has a DynamicObject.
        if (parsed.getDynamicObject() == nullptr)
        {
            EXPECT_EQ (fuzz::Snapshot::of (processor), before) << "text " << i << ": " << text;
            continue;
        }

        ++accepted;
        ASSERT_TRUE (fuzz::isValidStoredGameState (stored)) << "text " << i << ": " << text;

        // Exactly the known keys of the text are kept, and nothing but the text changed.
        const auto keptKeys = juce::JSON::parse (stored).getDynamicObject()->getProperties().size();
        int knownKeys = 0;
        for (const auto& property : parsed.getDynamicObject()->getProperties())
            knownKeys += isKnownKey (property.name) ? 1 : 0;

        EXPECT_EQ (keptKeys, knownKeys) << "text " << i << ": " << text << " stored as " << stored;
        EXPECT_EQ (processor.editorWidth.load(), before.width);

        // The stored form goes through the filter unchanged, as it does when the page hands
        // it back.
        processor.setGameState (stored);
        EXPECT_EQ (processor.getGameState(), stored) << "text " << i << ": " << text;
    }

    EXPECT_GT (accepted, count / 10);
    EXPECT_LT (accepted, count - count / 10);
}

TEST_F (GameStateFuzz, InvalidUtf8AndControlCharactersSurviveSaveAndRestore)
{
    fuzz::Engine engine (fuzz::seed + 2);

    for (int i = 0; i < 300 && ! HasFailure(); ++i)
    {
        // A page-like state whose names carry arbitrary bytes, decoded leniently as UTF-8.
        juce::MemoryBlock bytes ((size_t) fuzz::between (engine, 0, 24));
        for (size_t b = 0; b < bytes.getSize(); ++b)
            bytes[b] = (char) fuzz::between (engine, 1, 255);

        auto name = juce::var (juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize()));
        auto object = juce::DynamicObject::Ptr (new juce::DynamicObject());
        object->setProperty ("credits", 200);
        object->setProperty ("first", name);
        object->setProperty ("last", juce::String::charToString ((juce::juce_wchar) fuzz::between (engine, 1, 0x10ffff)));

        processor.setGameState (juce::JSON::toString (juce::var (object.get()), true));
        const auto stored = processor.getGameState();
        ASSERT_TRUE (fuzz::isValidStoredGameState (stored)) << "case " << i;

        juce::MemoryBlock blob;
        processor.getStateInformation (blob);

        HumpenflugProcessor other;
        other.setStateInformation (blob.getData(), (int) blob.getSize());
        EXPECT_EQ (other.getGameState(), stored) << "case " << i;
    }
}

TEST_F (GameStateFuzz, SurvivesDeepNesting)
{
    fuzz::Engine engine (fuzz::seed + 3);

    for (const auto depth : { 1000, 10000, 100000 })
    {
        for (int variant = 0; variant < 4; ++variant)
        {
            processor.setGameState (fuzz::nestedJson (engine, depth));
            EXPECT_TRUE (fuzz::isValidStoredGameState (processor.getGameState())) << "depth " << depth;
        }
    }
}
