// Feeds thousands of odd game-state texts to the filter: no crash, a text that is no JSON
// object changes nothing, and whatever is stored is a valid game state that filters to itself.

#include "FuzzSettings.h"
#include "RandomInput.h"
#include "StateChecks.h"
#include "core/ReaderLimits.h"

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
    const auto count = fuzz::iterations (30000);
    int accepted = 0;

    for (int i = 0; i < count && ! HasFailure(); ++i)
    {
        const auto text = fuzz::randomGameStateText (engine);
        const auto before = fuzz::Snapshot::of (processor);
        // Texts past the reader's limits are refused before parsing, here as in the filter.
        const auto parsed = hf::jsonWithinReaderLimits (text) ? juce::JSON::parse (text) : juce::var();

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

TEST_F (GameStateFuzz, RefusesTextsPastTheReadersLimits)
{
    fuzz::Engine engine (fuzz::seed + 3);
    processor.setGameState (R"({"credits":200,"throwCount":3,"nextTier":400,"muted":false,"first":"","last":"","contest":false})");
    const auto kept = processor.getGameState();

    struct Case { juce::String text; bool accepted; };

    const auto nested = [&] (int depth) { return "{\"credits\":" + juce::String::repeatedString ("[", depth - 1) + "1" + juce::String::repeatedString ("]", depth - 1) + "}"; };

    const Case cases[] {
        { nested (hf::maxNestingDepth), true },
        { nested (hf::maxNestingDepth + 1), false },
        { nested (100000), false },
        { fuzz::nestedJson (engine, 100000), false },
        // The integer part is gathered in a 64-bit integer, sign apart.
        { R"({"credits":9223372036854775807})", true },
        { R"({"credits":-9223372036854775807})", true },
        { R"({"credits":9223372036854775808})", false },
        { R"({"credits":-9223372036854775808})", false },
        { R"({"credits":99999999999999999999.5})", false },
        { R"({"credits":-99999999999999999999999})", false },
        { R"({"credits":0000000000000000000000001})", true },  // leading zeros count for nothing
        { R"({"credits":1.2345678901234567890123})", true },   // long fractions are rounded
        // The exponent, and the integer digits past the eighteenth, are gathered in an int.
        { R"({"credits":1e2147483647})", true },
        { R"({"credits":1e-2147483647})", true },
        { R"({"credits":1e2147483648})", false },
        { R"({"credits":1e-9999999999})", false },
        { R"({"credits":1000000000000000000e2147483646})", true },
        { R"({"credits":1000000000000000000e2147483647})", false },
        // The reader takes whatever follows a minus as the first digit, the end included.
        { R"({"credits":-)", false },
        { "{\"credits\":- \n", false },
        { R"({"credits":-x999999999999999999})", false },
        { R"({"credits":-x99999999999999999})", true },
        { R"({"credits":"99999999999999999999999"})", true },  // digits in a string are text
        { R"({"first":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true },
    };

    for (const auto& c : cases)
    {
        processor.setGameState (kept);
        processor.setGameState (c.text);
        const auto stored = processor.getGameState();

        EXPECT_TRUE (fuzz::isValidStoredGameState (stored)) << c.text.substring (0, 80);
        EXPECT_EQ (stored != kept, c.accepted) << c.text.substring (0, 80);
    }
}
