// The saved blob, the game-state text and restoring both.

#include "TestSupport.h"

#include <thread>

using hftest::blobAround;
using hftest::plain;
using hftest::restore;
using hftest::save;
using hftest::setPlain;
using hftest::withLengthField;
using hftest::xmlTextOf;

using SavedBlob = hftest::CoreTest;
using GameState = hftest::CoreTest;
using Restore = hftest::CoreTest;

namespace
{
const std::string xmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";

// A processor that differs from a fresh one in everything the blob carries.
void makeDistinct (HumpenflugProcessor& p)
{
    setPlain (p, ids::musik, 0.25f);
    setPlain (p, ids::geraeusche, 0.75f);
    setPlain (p, ids::pegel, -12.3f);
    p.setGameState (R"({"credits":40,"throwCount":3,"nextTier":200,"muted":false,"first":"","last":"","contest":false})");
    p.editorWidth = 1234;
}

std::uint32_t readLittleEndian (const juce::MemoryBlock& blob, size_t offset)
{
    const auto* bytes = static_cast<const std::uint8_t*> (blob.getData()) + offset;
    return (std::uint32_t) bytes[0] | ((std::uint32_t) bytes[1] << 8) | ((std::uint32_t) bytes[2] << 16)
           | ((std::uint32_t) bytes[3] << 24);
}

juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }
} // namespace

//==============================================================================
TEST_F (SavedBlob, FreshProcessorLayout)
{
    HumpenflugProcessor p;
    const auto blob = save (p);

    ASSERT_GT (blob.getSize(), 9u);
    EXPECT_EQ (std::string (static_cast<const char*> (blob.getData()), 4), "VC2!");
    EXPECT_EQ (readLittleEndian (blob, 0), 0x21324356u);
    EXPECT_EQ (readLittleEndian (blob, 4), blob.getSize() - 9);
    EXPECT_EQ (blob[blob.getSize() - 1], 0);

    const auto text = xmlTextOf (blob);
    EXPECT_EQ (text.find_first_of ("\r\n"), std::string::npos) << text;
    EXPECT_EQ (text.find ('\0'), std::string::npos);
    EXPECT_EQ (text.rfind (xmlDeclaration + R"(<Humpenflug game="" width="960"><PARAM id="geraeusche" value=")", 0), 0u)
        << text;

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Humpenflug");
    ASSERT_EQ (xml->getNumAttributes(), 2);
    EXPECT_EQ (xml->getAttributeName (0), "game");
    EXPECT_EQ (xml->getAttributeName (1), "width");

    struct Param
    {
        const char* id;
        double value;
    };
    const Param expected[] = {
        { ids::geraeusche, 1.0 },
        { ids::musik, 1.0 },
        { ids::pegel, 0.0 },
    };

    ASSERT_EQ (xml->getNumChildElements(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const auto* child = xml->getChildElement (i);
        EXPECT_EQ (child->getTagName(), "PARAM");
        EXPECT_EQ (child->getAttributeName (0), "id");
        EXPECT_EQ (child->getStringAttribute ("id"), expected[i].id);
        EXPECT_EQ (child->getDoubleAttribute ("value", -99.0), expected[i].value);
        EXPECT_EQ (child->getNumChildElements(), 0);
    }
}

TEST_F (SavedBlob, ReplacesWhateverTheBlockHeld)
{
    HumpenflugProcessor p;
    const auto clean = save (p);

    juce::MemoryBlock block (5000, false);
    block.fillWith (0xab);
    p.getStateInformation (block);

    EXPECT_EQ (block, clean);
}

TEST_F (SavedBlob, CarriesParametersWidthAndEscapedGameText)
{
    HumpenflugProcessor p;
    setPlain (p, ids::musik, 0.5f);
    setPlain (p, ids::pegel, -6.0f);
    p.editorWidth = 1500;
    p.setGameState (utf8 ("{\"credits\":200,\"first\":\"J\xc3\xbcrgen \\\"Jupp\\\" <&>^`\",\"contest\":true}"));

    const auto text = xmlTextOf (save (p));

    EXPECT_NE (text.find (R"(<Humpenflug game="{&quot;credits&quot;: 200, &quot;first&quot;: )"
                          R"(&quot;J&#252;rgen \&quot;Jupp\&quot; &lt;&amp;&gt;&#94;&#96;&quot;, )"
                          R"(&quot;contest&quot;: true}" width="1500">)"),
               std::string::npos)
        << text;
    for (const auto c : text)
        EXPECT_TRUE (c >= 32 && c < 127) << "plain ASCII only: " << (int) (unsigned char) c;

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getChildByAttribute ("id", ids::musik)->getDoubleAttribute ("value"), 0.5);
    EXPECT_EQ (xml->getChildByAttribute ("id", ids::pegel)->getDoubleAttribute ("value"), -6.0);
}

//==============================================================================
TEST_F (GameState, EmptyUntilThePageFirstReports)
{
    HumpenflugProcessor p;
    EXPECT_EQ (p.getGameState(), juce::String());
}

TEST_F (GameState, KeepsTheSevenKeysInTheirOrderAndStoredForm)
{
    struct Case
    {
        const char* name;
        const char* input;
        const char* stored;
    };

    const Case cases[] = {
        { "as the page writes it",
          R"({"credits":120,"throwCount":7,"nextTier":200,"muted":false,"first":"Anna","last":"Berg","contest":true})",
          R"({"credits": 120, "throwCount": 7, "nextTier": 200, "muted": false, "first": "Anna", "last": "Berg", "contest": true})" },
        { "other key order",
          R"({"contest":false,"last":"","first":"","muted":true,"nextTier":400,"throwCount":0,"credits":0})",
          R"({"credits": 0, "throwCount": 0, "nextTier": 400, "muted": true, "first": "", "last": "", "contest": false})" },
        { "an eighth key", R"({"credits":5,"strasse":"Hauptstr. 1","throwCount":2})", R"({"credits": 5, "throwCount": 2})" },
        { "none of the seven", R"({"score":5,"Credits":3,"THROWCOUNT":1})", "{}" },
        { "empty object", "{}", "{}" },
        { "credits as a string of digits", R"({"credits":"120"})", R"({"credits": "120"})" },
        { "null and nested values", R"({"credits":null,"first":{"a":[1,2]},"muted":[]})",
          R"({"credits": null, "muted": [], "first": {"a": [1, 2]}})" },
        { "blanks and line breaks", "{ \"muted\" : true ,\n \"last\" : \"Ott\" }", R"({"muted": true, "last": "Ott"})" },
        { "escapes in strings", R"({"first":"a\"b\\c\td\u0001e\nf"})", R"({"first": "a\"b\\c\td\u0001e\nf"})" },
        { "umlaut stays UTF-8", "{\"first\":\"J\xc3\xbcrgen\",\"last\":\"\\u00d6z\"}",
          "{\"first\": \"J\xc3\xbcrgen\", \"last\": \"\xc3\x96z\"}" },
    };

    for (const auto& c : cases)
    {
        HumpenflugProcessor p;
        p.setGameState (utf8 (c.input));
        EXPECT_EQ (p.getGameState().toStdString(), c.stored) << c.name;
    }
}

TEST_F (GameState, TextThatIsNoObjectLeavesTheStoredTextAlone)
{
    const char* rejected[] = { "", "[1,2]", "[{\"credits\":1}]", "42", "\"text\"", "true", "null",
                               "{\"credits\":", "kein JSON", " " };

    HumpenflugProcessor p;
    p.setGameState (R"({"credits":10})");

    for (const auto* text : rejected)
    {
        p.setGameState (text);
        EXPECT_EQ (p.getGameState(), R"({"credits": 10})") << '"' << text << '"';
    }
}

TEST_F (GameState, SavesWhileThePageReportsCarryOneWholeText)
{
    const juce::String texts[] = { R"({"credits":1,"first":"Anna"})", R"({"credits":200,"first":"Bernhard-Maximilian"})" };
    const juce::String stored[] = { R"({"credits": 1, "first": "Anna"})", R"({"credits": 200, "first": "Bernhard-Maximilian"})" };

    HumpenflugProcessor p;
    p.setGameState (texts[0]);
    std::atomic<bool> reporting { true };

    std::thread page ([&]
    {
        for (int i = 0; i < 20000; ++i)
            p.setGameState (texts[i % 2]);
        reporting = false;
    });

    int saves = 0, torn = 0;
    while (reporting.load() || saves == 0)
    {
        const auto xml = juce::parseXML (xmlTextOf (save (p)));
        const auto game = xml != nullptr ? xml->getStringAttribute ("game") : juce::String();
        torn += (game == stored[0] || game == stored[1]) ? 0 : 1;
        ++saves;
    }
    page.join();

    EXPECT_EQ (torn, 0) << "of " << saves << " saves";
}

//==============================================================================
TEST_F (Restore, RoundTripReproducesEverything)
{
    HumpenflugProcessor source;
    makeDistinct (source);
    const auto blob = save (source);

    HumpenflugProcessor target;
    restore (target, blob);

    EXPECT_FLOAT_EQ (plain (target, ids::musik), 0.25f);
    EXPECT_FLOAT_EQ (plain (target, ids::geraeusche), 0.75f);
    EXPECT_NEAR (plain (target, ids::pegel), -12.3f, 1.0e-5f);
    EXPECT_EQ (target.getGameState(), source.getGameState());
    EXPECT_EQ (target.editorWidth.load(), 1234);
    EXPECT_EQ (save (target), blob);
}

TEST_F (Restore, RootTagInAnyLetterCaseAndLengthOtherThanTheBytes)
{
    HumpenflugProcessor source;
    makeDistinct (source);
    const auto text = xmlTextOf (save (source));

    struct Case
    {
        const char* name;
        juce::MemoryBlock blob;
    };

    auto withTag = [&text] (const char* tag)
    {
        return blobAround (juce::String (text).replace ("Humpenflug", tag).toStdString());
    };

    const auto overlong = withLengthField (blobAround (text), (std::uint32_t) text.size() + 4096);

    // Bytes after the declared text are not the reader's: not even ones it could not take.
    auto trailed = blobAround (text);
    const std::string trailing = "<!DOCTYPE x [<!ENTITY a \"&a;\">]>" + std::string (200, '<') + "&#x12\xf0\xff";
    trailed.append (trailing.data(), trailing.size());

    const Case cases[] = {
        { "capitals", withTag ("HUMPENFLUG") },
        { "lower case", withTag ("humpenflug") },
        { "length field larger than the bytes present", overlong },
        { "other bytes after the declared text", trailed },
    };

    for (const auto& c : cases)
    {
        HumpenflugProcessor target;
        restore (target, c.blob);
        EXPECT_FLOAT_EQ (plain (target, ids::musik), 0.25f) << c.name;
        EXPECT_EQ (target.getGameState(), source.getGameState()) << c.name;
        EXPECT_EQ (target.editorWidth.load(), 1234) << c.name;
    }
}

TEST_F (Restore, ParametersMissingFromTheDocumentGoToTheirDefaults)
{
    HumpenflugProcessor p;
    setPlain (p, ids::pegel, -6.0f);
    setPlain (p, ids::musik, 0.1f);

    restore (p, blobAround (xmlDeclaration + R"(<Humpenflug game="" width="960">)"
                                             R"(<PARAM id="geraeusche" value="0.25"/><PARAM id="musik" value="0.5"/>)"
                                             R"(</Humpenflug>)"));

    EXPECT_FLOAT_EQ (plain (p, ids::geraeusche), 0.25f);
    EXPECT_FLOAT_EQ (plain (p, ids::musik), 0.5f);
    EXPECT_FLOAT_EQ (plain (p, ids::pegel), 0.0f);

    restore (p, blobAround (xmlDeclaration + R"(<Humpenflug><PARAM id="musik"/><PARAM id="pegel" value="-99"/>)"
                                             R"(<PARAM id="geraeusche" value="0.3"/></Humpenflug>)"));

    EXPECT_FLOAT_EQ (plain (p, ids::musik), 1.0f) << "no value: the default";
    EXPECT_FLOAT_EQ (plain (p, ids::pegel), -48.0f) << "clamped to the range";
    EXPECT_FLOAT_EQ (plain (p, ids::geraeusche), 0.3f);
}

TEST_F (Restore, WidthIsReadAsLeadingIntegerAndClamped)
{
    struct Case
    {
        const char* attribute;   // null: no "width" at all
        int width;
    };

    const Case cases[] = {
        { "1234", 1234 },         { "720", 720 },        { "2400", 2400 },        { "100", 720 },
        { "5000", 2400 },         { "abc", 720 },        { "", 720 },             { nullptr, 960 },
        { " 800", 800 },          { "800px", 800 },      { "+800", 800 },         { "-900", 720 },
        { "1000.9", 1000 },       { "99999999999", 2400 }, { "4294967296", 2400 }, { "-2147483648", 720 },
    };

    for (const auto& c : cases)
    {
        const auto widthAttribute = c.attribute == nullptr ? std::string() : std::string (" width=\"") + c.attribute + "\"";

        HumpenflugProcessor p;
        p.editorWidth = 1500;
        restore (p, blobAround (xmlDeclaration + "<Humpenflug game=\"\"" + widthAttribute + "/>"));
        EXPECT_EQ (p.editorWidth.load(), c.width) << (c.attribute == nullptr ? "(absent)" : c.attribute);
    }
}

TEST_F (Restore, ForeignAttributesAndChildrenAreKeptAndSavedAgain)
{
    HumpenflugProcessor p;
    // The foreign children's "value" attributes are theirs, whatever they hold; only a child
    // whose "id" names a parameter gives a parameter its value.
    const std::string foreignChildren = R"(<Notiz text="Prost" value="nan"><Mehr/></Notiz>)"
                                        R"(<Wert id="lautstaerke" value="99999999999999999999e99999999999"/>)";
    restore (p, blobAround (xmlDeclaration + R"(<Humpenflug extra="1" game="" width="1000"><PARAM id="musik" value="0.5"/>)"
                            + foreignChildren + "</Humpenflug>"));

    const auto text = xmlTextOf (save (p));

    EXPECT_NE (text.find (R"(<Humpenflug extra="1" game="" width="1000">)"), std::string::npos) << text;
    EXPECT_NE (text.find (foreignChildren), std::string::npos) << text;

    // The document's order of children survives; missing parameters are appended.
    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    juce::StringArray order;
    for (auto* child : xml->getChildIterator())
        order.add (child->getTagName() + ":" + child->getStringAttribute ("id"));

    EXPECT_EQ (order.indexOf ("PARAM:musik"), 0) << order.joinIntoString (" ");
    EXPECT_EQ (order.indexOf ("Notiz:"), 1) << order.joinIntoString (" ");
    EXPECT_EQ (order.indexOf ("Wert:lautstaerke"), 2) << order.joinIntoString (" ");
    EXPECT_TRUE (order.contains ("PARAM:geraeusche") && order.contains ("PARAM:pegel")) << order.joinIntoString (" ");
}

TEST_F (Restore, GameTextThatIsEmptyOrNoObjectKeepsTheCurrentOne)
{
    const char* roots[] = {
        R"(<Humpenflug game="" width="1000"><PARAM id="musik" value="0.5"/></Humpenflug>)",
        R"(<Humpenflug width="1000"><PARAM id="musik" value="0.5"/></Humpenflug>)",
        R"(<Humpenflug game="[1,2]" width="1000"><PARAM id="musik" value="0.5"/></Humpenflug>)",
        R"(<Humpenflug game="{kaputt" width="1000"><PARAM id="musik" value="0.5"/></Humpenflug>)",
    };

    for (const auto* root : roots)
    {
        HumpenflugProcessor p;
        p.setGameState (R"({"credits":80})");
        restore (p, blobAround (xmlDeclaration + root));

        EXPECT_EQ (p.getGameState(), R"({"credits": 80})") << root;
        EXPECT_FLOAT_EQ (plain (p, ids::musik), 0.5f) << root;
        EXPECT_EQ (p.editorWidth.load(), 1000) << root;
    }
}

TEST_F (Restore, GameTextIsFilteredLikeThePagesReports)
{
    HumpenflugProcessor p;
    restore (p, blobAround (xmlDeclaration
                            + R"(<Humpenflug game="{&quot;last&quot;:&quot;Z&#252;&quot;,&quot;plz&quot;:&quot;1&quot;,&quot;credits&quot;:3}"/>)"));

    EXPECT_EQ (p.getGameState(), utf8 ("{\"credits\": 3, \"last\": \"Z\xc3\xbc\"}"));
}

TEST_F (Restore, UnreadableBlobsChangeNothing)
{
    HumpenflugProcessor other;
    other.editorWidth = 2000;
    setPlain (other, ids::musik, 0.9f);
    other.setGameState (R"({"credits":999})");
    const auto good = save (other);
    const auto goodText = xmlTextOf (good);

    auto patched = [&good] (size_t offset, std::uint8_t value)
    {
        auto blob = good;
        static_cast<std::uint8_t*> (blob.getData())[offset] = value;
        return blob;
    };

    struct Case
    {
        const char* name;
        juce::MemoryBlock blob;
    };

    const Case cases[] = {
        { "nothing", {} },
        { "header only", juce::MemoryBlock (good.getData(), 8) },
        { "foreign magic", patched (0, 'W') },
        { "length 0", withLengthField (good, 0) },
        { "length with its top bit set", withLengthField (good, 0x80000000u | (std::uint32_t) goodText.size()) },
        { "XML cut short", blobAround (goodText.substr (0, goodText.size() / 2)) },
        { "no XML", blobAround ("Humpenflug") },
        { "other root tag", blobAround (juce::String (goodText).replace ("Humpenflug", "Humpenfluegel").toStdString()) },
    };

    for (const auto& c : cases)
    {
        HumpenflugProcessor p;
        makeDistinct (p);
        const auto before = save (p);

        p.setStateInformation (c.blob.getData(), (int) c.blob.getSize());
        EXPECT_EQ (save (p), before) << c.name;
        EXPECT_EQ (p.editorWidth.load(), 1234) << c.name;
    }
}
