// Feeds thousands of odd game-state texts to the filter, each on a small stack: no crash, and
// whatever is stored is a valid game state holding the text's known keys, which filters to itself.

#include "FuzzSettings.h"
#include "RandomInput.h"
#include "SmallStack.h"
#include "StateChecks.h"
#include "core/state/ReaderLimits.h"

#include <cmath>
#include <functional>
#include <limits>

namespace
{
class GameStateFuzz : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    HumpenflugProcessor processor;

    void filter (const juce::String& text)
    {
        fuzz::filterOnSmallStack (processor, text);
    }
};

// The references the framework's XML writer writes for a text as an attribute value.
int referencesInSavedAttribute (const juce::String& text)
{
    juce::XmlElement element ("x");
    element.setAttribute ("v", text);
    const auto written = element.toString (juce::XmlElement::TextFormat().withoutHeader().singleLine());
    return written.length() - written.removeCharacters ("&").length();
}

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

        filter (text);
        const auto stored = processor.getGameState();

        if (stored == before.gameState)
        {
            EXPECT_EQ (fuzz::Snapshot::of (processor), before) << "text " << i << ": " << text;
            continue;
        }

        // The filter took the text, so the framework's reader can read it here too.
        juce::var parsed;
        fuzz::onSmallStack ([&] { parsed = juce::JSON::parse (text); });
        ASSERT_NE (parsed.getDynamicObject(), nullptr) << "text " << i << ": " << text;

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
        // it back, and through a save and a restore.
        EXPECT_TRUE (fuzz::gameStateSurvivesSaveAndRestore (processor)) << "text " << i << ": " << text;
        filter (stored);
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
        EXPECT_TRUE (fuzz::gameStateSurvivesSaveAndRestore (processor)) << "case " << i;
    }
}

TEST_F (GameStateFuzz, RefusesTextsPastTheReadersLimits)
{
    fuzz::Engine engine (fuzz::seed + 3);
    processor.setGameState (R"({"credits":200,"throwCount":3,"nextTier":400,"muted":false,"first":"","last":"","contest":false})");
    const auto kept = processor.getGameState();

    struct Case { juce::String text; bool accepted; };

    const auto nested = [&] (int depth) { return "{\"credits\":" + juce::String::repeatedString ("[", depth - 1) + "1" + juce::String::repeatedString ("]", depth - 1) + "}"; };
    const auto values = [&] (int count) { return "{\"credits\":[" + juce::String::repeatedString ("0,", count - 3) + "0]}"; };

    const Case cases[] {
        { nested (hf::maxNestingDepth), true },
        { nested (hf::maxNestingDepth + 1), false },
        { nested (100000), false },
        { fuzz::nestedJson (engine, 100000), false },
        { values (hf::maxJsonValues), true },
        { values (hf::maxJsonValues + 1), false },
        // The integer part is gathered in a signed 64-bit integer, fraction or not, sign apart.
        { R"({"credits":9223372036854775807})", true },
        { R"({"credits":-9223372036854775807})", true },
        { R"({"credits":9223372036854775807.5e3})", true },
        { R"({"credits":9223372036854775808})", false },
        { R"({"credits":-9223372036854775808})", false },
        { R"({"credits":99999999999999999999.5})", false },
        { R"({"credits":-99999999999999999999999})", false },
        { R"({"credits":1.2345678901234567890123})", true },   // long fractions are rounded
        // The exponent is gathered in an int: four digits at most.
        { R"({"credits":1e9999})", true },
        { R"({"credits":1E-0307})", true },
        { R"({"credits":1e10000})", false },
        { R"({"credits":1e2147483648})", false },
        // The reader takes whatever follows a minus as the first digit, the end included.
        { R"({"credits":-)", false },
        { "{\"credits\":- \n", false },
        { R"({"credits":-x99999999999999999})", false },
        { R"({"credits":"99999999999999999999999"})", true },  // digits in a string are text
        { R"({"first":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true },
        // Numbers the writer writes in a form its reader reads otherwise: a subnormal one comes
        // back as 0.
        { R"({"credits":0.5e-308})", false },
        // Saved, the text is one attribute value: its quotes and every character past ASCII
        // become references, at most 256 (two quotes around the key, two around the name).
        { "{\"first\":\"" + juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa4"), 252) + "\"}", true },
        { "{\"first\":\"" + juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa4"), 253) + "\"}", false },
        { "{\"first\":\"" + juce::String::repeatedString ("^", 253) + "\"}", false },
        // The stored form ({"first": "..."}) of at most 16 KB.
        { "{\"first\":\"" + juce::String::repeatedString ("a", hf::maxGameStateBytes - 13) + "\"}", true },
        { "{\"first\":\"" + juce::String::repeatedString ("a", hf::maxGameStateBytes - 12) + "\"}", false },
        { "{\"first\":\"" + juce::String::repeatedString ("a", 4 << 20) + "\"}", false },
    };

    for (const auto& c : cases)
    {
        processor.setGameState (kept);
        filter (c.text);
        const auto stored = processor.getGameState();

        EXPECT_TRUE (fuzz::isValidStoredGameState (stored)) << c.text.substring (0, 80);
        EXPECT_EQ (stored != kept, c.accepted) << c.text.substring (0, 80);
    }
}

TEST_F (GameStateFuzz, TakesOnlyThePlainFormOfJson)
{
    // What the page and the framework's writer write is taken; what only the framework's reader
    // would take, in its own way, is not.
    struct Case { const char* kind; const char* text; bool accepted; };

    const Case cases[] {
        { "the page's form", R"({"credits":0,"throwCount":0,"nextTier":200,"muted":false,"first":"","last":"","contest":false})", true },
        { "the stored form", R"({"credits": 1, "muted": true, "first": "J\u00fcrgen \"J\" \\ \/ \b\f\n\r\t"})", true },
        { "blanks of the standard around everything", " \t\r\n{ \"credits\" : [ 1 , -0.5e-3 , true , null ] } \n", true },
        { "a surrogate pair", R"({"first":"\ud83c\udf7a"})", true },
        { "raw characters past ASCII", "{\"first\":\"J\xc3\xbcrgen \xf0\x9f\x8d\xba\"}", true },
        { "nothing", "", false },
        { "an array", R"([{"credits":1}])", false },
        { "text after the object", R"({"credits":1} {"credits":2})", false },
        { "a trailing comma in an object", R"({"credits":1,})", false },
        { "a trailing comma in an array", R"({"credits":[1,]})", false },
        { "a single-quoted string", R"({"first":'Anna'})", false },
        { "a key without quotes", R"({credits:1})", false },
        { "an empty key", R"({"":1})", false },
        { "a leading zero", R"({"credits":007})", false },
        { "a point without digits", R"({"credits":1.})", false },
        { "an exponent without digits", R"({"credits":1e})", false },
        { "a plus sign", R"({"credits":+1})", false },
        { "a blank after the minus", R"({"credits":- 1})", false },
        { "a raw line break in a string", "{\"first\":\"a\nb\"}", false },
        { "an escape the standard lacks", R"({"first":"\a\'\x41"})", false },
        { "an escaped character 0", R"({"first":"a\u0000b"})", false },
        { "a lone high surrogate", R"({"first":"\ud83c"})", false },
        { "a lone low surrogate", R"({"first":"\udf7a"})", false },
        { "a raw surrogate", "{\"first\":\"\xed\xa0\xbd\"}", false },
        { "a raw surrogate pair", "{\"first\":\"\xed\xa0\xbc\xed\xbd\xba\"}", false },
        { "a short \\u escape", R"({"first":"\u12"})", false },
        { "a literal in capitals", R"({"muted":True})", false },
        { "a vertical tab between tokens", "{\"credits\":\v1}", false },
        { "a wide blank between tokens", "{\"credits\":\xe2\x80\x83" "1}", false },
        { "NaN", R"({"credits":NaN})", false },
    };

    for (const auto& c : cases)
    {
        processor.setGameState (R"({"credits":7})");
        filter (juce::String::fromUTF8 (c.text));
        EXPECT_EQ (processor.getGameState() != R"({"credits": 7})", c.accepted) << c.kind;
    }
}

TEST_F (GameStateFuzz, TakesWhatTheFrameworksWriterWrites)
{
    // Random values written by the framework's JSON writer, as the stored form holds them, come
    // back from the filter as written.
    fuzz::Engine engine (fuzz::seed + 4);

    std::function<juce::var (int)> randomValue = [&] (int depth) -> juce::var
    {
        switch (fuzz::between (engine, 0, depth > 3 ? 5 : 7))
        {
            case 0: return {};
            case 1: return fuzz::chance (engine, 0.5);
            case 2: return fuzz::between (engine, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            case 3: return (juce::int64) std::uniform_int_distribution<juce::int64> (std::numeric_limits<juce::int64>::min() + 1, std::numeric_limits<juce::int64>::max()) (engine);
            case 4: return std::ldexp (std::uniform_real_distribution<double> (-1.0, 1.0) (engine), fuzz::between (engine, -1000, 1000));
            case 5:
            {
                juce::String text;
                // Characters, surrogates apart: the framework's strings can hold those, the
                // page's bridge cannot read them.
                for (int i = fuzz::between (engine, 0, 12); --i >= 0;)
                {
                    const auto c = fuzz::chance (engine, 0.5) ? fuzz::between (engine, 1, 127) : fuzz::between (engine, 1, 0x10ffff - 0x800);
                    text += juce::String::charToString ((juce::juce_wchar) (c < 0xd800 ? c : c + 0x800));
                }
                return text;
            }
            case 6:
            {
                juce::Array<juce::var> items;
                for (int i = fuzz::between (engine, 0, 4); --i >= 0;)
                    items.add (randomValue (depth + 1));
                return items;
            }
            default:
            {
                auto object = juce::DynamicObject::Ptr (new juce::DynamicObject());
                for (int i = fuzz::between (engine, 0, 4); --i >= 0;)
                    object->setProperty ("k" + juce::String (fuzz::between (engine, 0, 9)), randomValue (depth + 1));
                return object.get();
            }
        }
    };

    for (int i = 0; i < 2000 && ! HasFailure(); ++i)
    {
        auto object = juce::DynamicObject::Ptr (new juce::DynamicObject());
        object->setProperty ("credits", randomValue (1));
        object->setProperty ("first", randomValue (1));
        const auto written = juce::JSON::toString (juce::var (object.get()), true);

        processor.setGameState (R"({"muted":"not yet"})");
        filter (written);

        // Taken unless the saved attribute value would carry too many references.
        if (referencesInSavedAttribute (written) <= hf::maxReferencesPerValue)
            EXPECT_EQ (processor.getGameState(), written) << "case " << i;
        else
            EXPECT_EQ (processor.getGameState(), R"({"muted": "not yet"})") << "case " << i;
    }
}
