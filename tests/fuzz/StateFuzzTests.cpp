// Feeds thousands of broken, cut and odd state blobs to the restore, each on a small stack: no
// crash, a valid state after each, a blob restores wholly or changes nothing, and what was
// restored saves and restores.

#include "FuzzSettings.h"
#include "RandomInput.h"
#include "SeedBlobs.h"
#include "StateChecks.h"
#include "core/state/ReaderLimits.h"

namespace
{
class StateFuzz : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    HumpenflugProcessor processor;

    void restore (const void* data, size_t size)
    {
        fuzz::restoreOnSmallStack (processor, data, size);
    }

    void restore (const juce::MemoryBlock& blob) { restore (blob.getData(), blob.getSize()); }
};
} // namespace

TEST_F (StateFuzz, RandomBlobsRestoreWhollyOrNotAtAll)
{
    const auto seeds = fuzz::seedBlobs();
    fuzz::Engine engine (fuzz::seed);
    const auto count = fuzz::iterations (30000);
    int restored = 0;

    for (int i = 0; i < count && ! HasFailure(); ++i)
    {
        // Now and then start again from a real state, so that refusals are checked against
        // progress and changed levels too.
        if (i % 200 == 0)
            restore (seeds[(size_t) (i / 200) % seeds.size()]);

        // No blob stores this width, and every restore stores one: a blob either restores or
        // changes nothing at all.
        processor.editorWidth = 1999;
        const auto blob = fuzz::randomStateBlob (engine, seeds);
        const auto before = fuzz::Snapshot::of (processor);

        restore (blob);
        ASSERT_TRUE (fuzz::isValidState (processor)) << "blob " << i << ": " << fuzz::blobText (blob);

        if (processor.editorWidth.load() == 1999)
        {
            EXPECT_EQ (fuzz::Snapshot::of (processor), before) << "blob " << i << " changed the state but not the width: " << fuzz::blobText (blob);
            continue;
        }

        // What was restored saves into a blob that restores the same.
        ++restored;
        EXPECT_TRUE (fuzz::savesWhatRestoresTheSame (blob.getData(), blob.getSize())) << "blob " << i << ": " << fuzz::blobText (blob);
    }

    // The generators must reach both paths, or the test proves little.
    EXPECT_GT (restored, count / 10);
    EXPECT_LT (restored, count - count / 10);
}

TEST_F (StateFuzz, RestoresRealBlobsWithEveryLengthFieldAndCut)
{
    const auto seeds = fuzz::seedBlobs();

    for (const auto& seed : seeds)
    {
        // Every cut of a real blob restores as the framework's reader reads the cut text (safe
        // to read directly: its writer's text, cut): where it gives the document, the restore
        // happens, shown by the width leaving 1999; elsewhere nothing changes.
        for (size_t size = 0; size <= seed.getSize() && ! HasFailure(); ++size)
        {
            processor.editorWidth = 1999;
            const auto before = fuzz::Snapshot::of (processor);
            const auto xml = juce::AudioProcessor::getXmlFromBinary (seed.getData(), (int) size);
            const auto readable = xml != nullptr && xml->getTagName().equalsIgnoreCase ("Humpenflug");

            restore (seed.getData(), size);

            if (readable)
                EXPECT_NE (processor.editorWidth.load(), 1999) << "cut to " << size << ": " << fuzz::blobText (juce::MemoryBlock (seed.getData(), size));
            else
                EXPECT_EQ (fuzz::Snapshot::of (processor), before) << "cut to " << size;

            EXPECT_TRUE (fuzz::isValidState (processor)) << "cut to " << size;
        }

        // A zero or negative length field refuses the blob, whatever follows.
        for (const juce::uint32 length : { 0u, 0x80000000u, 0xffffffffu })
        {
            auto blob = seed;
            for (int b = 0; b < 4; ++b)
                blob[(size_t) (4 + b)] = (char) ((length >> (8 * b)) & 0xffu);

            const auto before = fuzz::Snapshot::of (processor);
            restore (blob);
            EXPECT_EQ (fuzz::Snapshot::of (processor), before) << "length field " << length;
        }
    }
}

TEST_F (StateFuzz, RefusesDocumentsNestedTooDeeplyAndKeepsTheOthers)
{
    const auto played = fuzz::seedBlobs()[1];

    // Element levels below the root, and the nesting of the "game" text; the readers recurse
    // per level, so the deep ones would run out of stack if they got that far.
    for (const auto depth : { 8, hf::maxNestingDepth - 2, hf::maxNestingDepth + 1, 1000, 100000 })
    {
        juce::String nestedElements;
        nestedElements.preallocateBytes ((size_t) depth * 8);

        for (int i = 0; i < depth; ++i) nestedElements << "<d>";
        for (int i = 0; i < depth; ++i) nestedElements << "</d>";

        const auto deepGame = "{\"credits\":" + juce::String::repeatedString ("[", depth) + "1" + juce::String::repeatedString ("]", depth) + "}";
        const juce::String documents[] {
            "<Humpenflug width=\"1000\">" + nestedElements + "</Humpenflug>",
            "<Humpenflug game=\"" + fuzz::xmlEscaped (deepGame) + "\" width=\"1000\"/>",
        };

        for (const auto& document : documents)
        {
            restore (played);
            const auto before = fuzz::Snapshot::of (processor);

            restore (fuzz::frameXml (document));
            ASSERT_TRUE (fuzz::isValidState (processor)) << "depth " << depth;

            // Too deep elements refuse the whole blob; a too deep "game" text only keeps the
            // game state, and the rest of the restore goes on.
            const auto deepElements = document.contains ("<d>");

            if (depth > hf::maxNestingDepth && deepElements)
            {
                EXPECT_EQ (fuzz::Snapshot::of (processor), before) << "depth " << depth;
                continue;
            }

            EXPECT_EQ (processor.editorWidth.load(), 1000) << "depth " << depth;

            if (depth > hf::maxNestingDepth)
            {
                EXPECT_EQ (processor.getGameState(), before.gameState) << "depth " << depth;
            }
            else if (! deepElements)
            {
                EXPECT_TRUE (processor.getGameState().startsWith ("{\"credits\": [[")) << "depth " << depth;
            }
        }
    }
}

TEST_F (StateFuzz, NonNumericParameterValuesNeverReachTheParameters)
{
    struct Case { const char* value; float musik; };

    // "nan" cannot be clamped and an exponent past what an int holds (the integer digits past
    // the eighteenth count into it) overflows the reader: both count as missing (the default,
    // 1); infinities and long integers clamp.
    const Case cases[] { { "nan", 1.0f }, { "NaN", 1.0f }, { "-nan", 1.0f }, { "1e99999999999", 1.0f }, { "-5e-123456789012", 1.0f },
                         { "-1e2147483648", 1.0f }, { "-1e-2147483648", 1.0f }, { "-1000000000000000000e2147483647", 1.0f },
                         { "-1e2147483647", 0.0f }, { "-1000000000000000000e2147483646", 0.0f }, { "1e-2147483647", 0.0f },
                         { "-99999999999999999999", 0.0f }, { "-1234567890123456789012345.5", 0.0f }, { "-9223372036854775808", 0.0f },
                         { "00000000000000000000000000.5", 0.5f },
                         { "inf", 1.0f }, { "-inf", 0.0f }, { "-1e999", 0.0f }, { "1e-999999999", 0.0f }, { "abc", 0.0f }, { "0.25", 0.25f } };

    for (const auto& c : cases)
    {
        processor.getParameters()[0]->setValueNotifyingHost (0.5f);
        const auto blob = fuzz::frameXml (juce::String ("<Humpenflug><PARAM id=\"musik\" value=\"") + c.value + "\"/></Humpenflug>");

        restore (blob);
        EXPECT_EQ (fuzz::Snapshot::of (processor).parameters[0], c.musik) << c.value;
        EXPECT_TRUE (fuzz::isValidState (processor)) << c.value;
    }
}

TEST_F (StateFuzz, RefusesDocumentTypeDeclarations)
{
    // The framework's writer never declares a document type; the reader would expand these
    // entities forever.
    const char* const documents[] {
        R"(<!DOCTYPE Humpenflug [<!ENTITY a "&a;">]><Humpenflug game="&a;" width="1000"/>)",
        R"(<!DOCTYPE Humpenflug [<!ENTITY a "x&b;"><!ENTITY b "y&a;">]><Humpenflug width="1000">&a;</Humpenflug>)",
        R"(<!DOCTYPE Humpenflug [<!ENTITY a "&a;&a;&a;&a;&a;&a;&a;&a;">]><Humpenflug width="&a;"/>)",
        R"(<!DOCTYPE Humpenflug SYSTEM "/etc/passwd"><Humpenflug game="&x;" width="1000"/>)",
    };

    for (const auto* document : documents)
    {
        const auto blob = fuzz::frameXml (document);
        const auto before = fuzz::Snapshot::of (processor);
        restore (blob);
        EXPECT_EQ (fuzz::Snapshot::of (processor), before) << document;
    }
}

TEST_F (StateFuzz, RefusesHexadecimalCharacterReferencesAndCutDecimalOnes)
{
    // The reader looks for a hexadecimal reference's semicolon past the end of its text; the
    // framework's writer only writes decimal ones. The first two documents are reduced forms of a
    // blob that a long run of the test above produced, whose length field ended the text inside a
    // tag with "&#x1".
    const char* const documents[] {
        "<Humpenflug width=\"1000\">&#x",
        "<Humpenflug width=\"1000\"><PARAM id=\"musik\" &#x1",
        "<Humpenflug width=\"1000\"><PARAM id=\"musik\" value=\"0.5\"/>&#X12345678",
        "<Humpenflug width=\"1000\" game=\"&#x7b",
        "<Humpenflug width=\"1000\" game=\"&#x7b;}\"/>",
        "<Humpenflug width=\"1000\">&#x41;</Humpenflug>",
    };

    for (const auto* document : documents)
    {
        processor.editorWidth = 900;
        const auto before = fuzz::Snapshot::of (processor);

        restore (fuzz::frameXml (document));
        EXPECT_EQ (fuzz::Snapshot::of (processor), before) << document;
    }

    // Only the text the length field declares counts: the same bytes cut inside a decimal
    // reference are refused, read whole they restore.
    const std::string whole = "<Humpenflug note=\"&#65;\" width=\"1000\"><PARAM id=\"musik\"/></Humpenflug>";
    const auto cut = whole.find (';');

    for (const auto length : { cut, whole.size() })
    {
        processor.editorWidth = 900;
        auto blob = fuzz::frameXml (juce::String (whole));
        for (int b = 0; b < 4; ++b)
            blob[(size_t) (4 + b)] = (char) ((length >> (8 * b)) & 0xffu);

        restore (blob);
        EXPECT_EQ (processor.editorWidth.load(), length == cut ? 900 : 1000) << "length " << length;
    }
}

TEST_F (StateFuzz, RefusesBinaryAttributesDeclaringMoreBytesThanTheyCarry)
{
    // The value tree reads an attribute named "base64:..." as a byte count, a dot and encoded
    // bytes, and allocates the count first: a negative or huge one fails the allocation. The
    // first document is the reduced form of a blob the coverage-guided fuzzer produced.
    struct Case { const char* text; bool refused; };

    const Case cases[] {
        { R"(<Humpenflug width="1000"><PARAM id="pegel" base64:due="-31/.79"/></Humpenflug>)", true },
        { R"(<Humpenflug base64:x="2000000000.AAAA" width="1000"/>)", true },
        { R"(<Humpenflug base64:x="4.AAAA" width="1000"/>)", true },
        { R"(<Humpenflug base64:x="3.AAAA" width="1000"/>)", false },
        { R"(<Humpenflug base64:x="-5" width="1000"/>)", false },   // no dot: plain text
    };

    for (const auto& c : cases)
    {
        processor.editorWidth = 900;
        const auto blob = fuzz::frameXml (c.text);
        const auto before = fuzz::Snapshot::of (processor);

        restore (blob);

        if (c.refused)
        {
            EXPECT_EQ (fuzz::Snapshot::of (processor), before) << c.text;
            continue;
        }

        EXPECT_EQ (processor.editorWidth.load(), 1000) << c.text;

        // Kept in the tree and saved again, as any foreign attribute.
        const auto saved = fuzz::Snapshot::of (processor).saved;
        EXPECT_TRUE (fuzz::xmlTextOfBlob (saved).contains ("base64:x=")) << c.text;
    }
}
