#include "RandomInput.h"

#include "CraftedStates.h"

namespace fuzz
{
int between (Engine& engine, int low, int high)
{
    return std::uniform_int_distribution<int> (low, high) (engine);
}

bool chance (Engine& engine, double probability)
{
    return std::bernoulli_distribution (probability) (engine);
}

namespace
{
const char* const gameStateKeys[] { "credits", "throwCount", "nextTier", "muted", "first", "last", "contest" };

const char* const oddKeys[] { "Credits", "credits ", "", "address", "__proto__", "nextTier\u0000x", "\xc3\xa4", "score" };

const char* const oddNumbers[] {
    "0", "-0", "200", "-1", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "9223372036854775807", "9223372036854775808", "-9223372036854775808", "99999999999999999999999999",
    "1e308", "1e309", "-1e999", "1E+400", "4.9e-324", "1e-400", "0.1", "3.14159265358979323846264338327",
    "123456789012345678901234567890.5", "1.0e", "01", "-", "1.", ".5", "NaN", "Infinity", "-Infinity"
};

const char* const oddStrings[] {
    "\"\"", "\"Zo\xc3\xab\"", "\"J\xc3\xbcrgen M\xc3\xbcller\"", "\"a\\\"b\"", "\"\\\\\"", "\"\\n\\r\\t\\b\\f\"",
    "\"\\u0000\"", "\"\\u001f\"", "\"\\ud83c\\udf7a\"", "\"\\ud800\"", "\"\\udc00\\ud800\"", "\"\\u12\"",
    "\"\\uZZZZ\"", "\"\\x41\"", "\"\\u{41}\"", "\"\\\"", "\"unterminated", "'single'", "\"\xff\xfe\"",
    "\"\xc3\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"<script>&amp;</script>\"", "\"\x7f\x01\x02\""
};

const char* const oddLiterals[] { "true", "false", "null", "tru", "nul", "True", "undefined", "[]", "{}", "[1,]", "{\"a\":}" };

juce::String randomKey (Engine& engine)
{
    return chance (engine, 0.8) ? juce::String (pick (engine, gameStateKeys)) : juce::String::fromUTF8 (pick (engine, oddKeys));
}

juce::String quoted (const juce::String& key)
{
    return "\"" + key + "\"";
}

juce::String randomJsonValue (Engine& engine, int depth)
{
    switch (between (engine, 0, depth > 3 ? 4 : 6))
    {
        case 0: return pick (engine, oddNumbers);
        case 1: return juce::String (between (engine, -1000000, 1000000));
        case 2: return juce::String::fromUTF8 (pick (engine, oddStrings));
        case 3: return pick (engine, oddLiterals);
        case 4: return juce::String (std::uniform_real_distribution<double> (-1.0e6, 1.0e6) (engine), between (engine, 0, 20));
        case 5:
        {
            juce::StringArray items;
            for (int i = between (engine, 0, 4); --i >= 0;)
                items.add (randomJsonValue (engine, depth + 1));
            return "[" + items.joinIntoString (",") + "]";
        }
        default:
        {
            juce::StringArray members;
            for (int i = between (engine, 0, 4); --i >= 0;)
                members.add (quoted (randomKey (engine)) + ":" + randomJsonValue (engine, depth + 1));
            return "{" + members.joinIntoString (",") + "}";
        }
    }
}

// An object as the page writes it, with keys left out, repeated, reordered or added, and
// values of any type.
juce::String pageLikeObject (Engine& engine)
{
    juce::StringArray members;

    for (const auto* key : gameStateKeys)
        if (chance (engine, 0.85))
            members.add (quoted (key) + ":" + randomJsonValue (engine, 1));

    for (int i = between (engine, 0, 2); --i >= 0;)
        members.insert (between (engine, 0, members.size()), quoted (randomKey (engine)) + ":" + randomJsonValue (engine, 1));

    const auto separator = chance (engine, 0.5) ? "," : ", ";
    return (chance (engine, 0.2) ? " \t\n{" : "{") + members.joinIntoString (separator) + "}";
}

juce::String randomBytesAsUtf8 (Engine& engine, int maxLength)
{
    juce::MemoryBlock bytes ((size_t) between (engine, 0, maxLength));

    for (size_t i = 0; i < bytes.getSize(); ++i)
        bytes[i] = (char) (chance (engine, 0.7) ? between (engine, 32, 126) : between (engine, 1, 255));

    return juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize());
}

juce::String mutateText (Engine& engine, juce::String text)
{
    static const char* const fragments[] { "{", "}", "[", "]", ":", ",", "\"", "\\", "\\u", "1e999", "null", " ", "\xc3\xa4", "\xff" };

    for (int i = between (engine, 1, 4); --i >= 0;)
    {
        const auto at = between (engine, 0, text.length());

        switch (between (engine, 0, 3))
        {
            case 0: text = text.substring (0, at); break;
            case 1: text = text.substring (0, at) + juce::String::fromUTF8 (pick (engine, fragments)) + text.substring (at); break;
            case 2: text = text.substring (0, at) + text.substring (at + between (engine, 1, 8)); break;
            default: text = text.substring (0, at) + text.substring (at, at + between (engine, 1, 16)) + text.substring (at); break;
        }
    }

    return text;
}


} // namespace

juce::String xmlEscaped (const juce::String& text)
{
    juce::MemoryOutputStream out ((size_t) text.getNumBytesAsUTF8() + 16);

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        switch (c)
        {
            case '&': out << "&amp;"; break;
            case '"': out << "&quot;"; break;
            case '<': out << "&lt;"; break;
            case '>': out << "&gt;"; break;
            default:
                // As the framework's writer does: plain ASCII, the rest as decimal references.
                if (c >= 0x20 && c < 0x7f)
                    out.appendUTF8Char (c);
                else
                    out << "&#" << (int) c << ';';
                break;
        }
    }

    return out.toUTF8();
}

namespace
{
juce::String randomAttributeValue (Engine& engine)
{
    static const char* const values[] {
        "", "0", "960", "100", "5000", "719", "2401", "-2147483648", "2147483648", "-6442450944",
        "99999999999999999999", " 1200", "+1500", "1e3", "0x500", "abc", "nan", "inf", "-inf", "1200.7",
        "-0", "&game;", "&#0;", "&#x110000;", "&#99999999999;", "&unknown;", "&amp", "\xc3\xa4", "\xff\xfe", "0.5",
        "1e309", "-1e309", "1e-320", "1e99999999999", "2E-12345678901", "-48.05", "6.000001", "-47.95", "NaN", "&#10;&#13;&#9;"
    };

    return juce::String::fromUTF8 (pick (engine, values));
}

juce::String randomAttribute (Engine& engine)
{
    static const char* const names[] { "game", "width", "Game", "WIDTH", "id", "value", "base64:value", "x", "xmlns", "a:b", "_" };

    const juce::String name (pick (engine, names));
    const auto value = name.equalsIgnoreCase ("game") ? xmlEscaped (randomGameStateText (engine)) : randomAttributeValue (engine);

    if (chance (engine, 0.03))
        return name + "=" + value;   // unquoted

    return name + (chance (engine, 0.5) ? "=\"" + value + "\"" : "='" + value + "'");
}

juce::String randomParamElement (Engine& engine)
{
    static const char* const ids[] { "musik", "geraeusche", "pegel", "MUSIK", "Pegel", "", "bypass", "musik " };

    juce::String element ("<PARAM");

    if (chance (engine, 0.9))
        element << " id=\"" << pick (engine, ids) << "\"";

    // Now and then the value as binary data: the value tree reads "base64:value" as the binary
    // "value" when its text is a byte count, a dot and the encoded bytes, else as a plain property.
    static const char* const binaryValues[] { "4.AAAAAA", "8.AAAAAAAAAAA", "1.AA==" };
    const auto binary = chance (engine, 0.2);
    const juce::String valueName (binary ? "base64:value" : "value");
    const auto valueAttribute = [&]
    {
        const juce::String text (binary && chance (engine, 0.5) ? pick (engine, binaryValues) : randomAttributeValue (engine));
        return " " + valueName + "=\"" + text + "\"";
    };

    if (chance (engine, 0.85))
        element << valueAttribute();

    if (chance (engine, binary ? 0.4 : 0.1))
        element << (chance (engine, 0.5) ? valueAttribute() : " " + randomAttribute (engine));

    return element + (chance (engine, 0.9) ? "/>" : "><PARAM id=\"pegel\" value=\"1\"/></PARAM>");
}

juce::String randomChildElement (Engine& engine)
{
    // Mostly what the framework writes, sometimes what only its reader takes, or nothing takes.
    if (chance (engine, 0.7))
        return chance (engine, 0.5) ? "<Extra " + randomAttribute (engine) + "/>" : "<Nested><PARAM id=\"musik\" value=\"0\"/></Nested>";

    switch (between (engine, 0, 4))
    {
        case 0: return "<!-- note -->";
        case 1: return "<![CDATA[" + randomGameStateText (engine) + "]]>";
        case 2: return "text &amp; more";
        case 3: return "<Open>";
        default: return "</Close>";
    }
}
} // namespace

juce::String nestedJson (Engine& engine, int depth)
{
    const auto asObject = chance (engine, 0.5);
    juce::String text;
    text.preallocateBytes ((size_t) depth * 8);

    for (int i = 0; i < depth; ++i)
        text << (asObject ? "{\"a\":" : "[");

    text << "1";

    if (chance (engine, 0.7))
        for (int i = 0; i < depth; ++i)
            text << (asObject ? "}" : "]");

    return chance (engine, 0.5) ? "{\"credits\":" + text + "}" : text;
}

juce::String randomGameStateText (Engine& engine)
{
    switch (between (engine, 0, 9))
    {
        case 0:
        case 1:
        case 2: return pageLikeObject (engine);
        case 3: return randomJsonValue (engine, 0);
        case 4: return mutateText (engine, pageLikeObject (engine));
        case 5: return nestedJson (engine, between (engine, 1, 200));
        case 6: return "{\"credits\":" + juce::String (pick (engine, oddNumbers)) + "}";
        case 7: return "{\"first\":" + juce::String::fromUTF8 (pick (engine, oddStrings)) + "}";
        case 8: return randomBytesAsUtf8 (engine, 64);
        default: return chance (engine, 0.5) ? juce::String() : juce::String (" ");
    }
}

juce::String randomStateXml (Engine& engine)
{
    static const char* const declarations[] { "<?xml version=\"1.0\" encoding=\"UTF-8\"?> ", "", "<?xml version=\"9\"?>" };
    static const char* const oddDeclarations[] { "<?xml ", "<!DOCTYPE x [<!ENTITY e \"e\">]>", "<!DOCTYPE Humpenflug [<!ENTITY game \"&game;\">]>" };
    static const char* const tags[] { "Humpenflug", "Humpenflug", "HUMPENFLUG", "humpenflug", "Humpenflugx", "Humpen", "PARAM", "a:Humpenflug", "" };

    const juce::String tag (pick (engine, tags));
    juce::String xml (chance (engine, 0.8) ? pick (engine, declarations) : pick (engine, oddDeclarations));
    xml << "<" << tag;

    // Mostly without repeating a name, which no writer does.
    juce::StringArray names;

    for (int i = between (engine, 0, 4); --i >= 0;)
    {
        const auto attribute = randomAttribute (engine);

        if (names.addIfNotAlreadyThere (attribute.upToFirstOccurrenceOf ("=", false, false)) || chance (engine, 0.2))
            xml << " " << attribute;
    }

    if (chance (engine, 0.05))
        return xml;   // cut inside the start tag

    xml << ">";

    for (int i = between (engine, 0, 5); --i >= 0;)
        xml << (chance (engine, 0.7) ? randomParamElement (engine) : randomChildElement (engine));

    if (chance (engine, 0.1))
    {
        const auto depth = between (engine, 1, 300);
        for (int i = 0; i < depth; ++i) xml << "<d>";
        for (int i = 0; i < depth; ++i) xml << "</d>";
    }

    if (chance (engine, 0.95))
        xml << "</" << (chance (engine, 0.95) ? tag : juce::String ("Other")) << ">";

    return xml;
}

juce::MemoryBlock frameXml (const juce::String& xmlText)
{
    // The bytes up to the terminator: a String holding invalid UTF-8 may count them otherwise.
    const auto blob = crafted::blobAround (xmlText.toStdString());
    return { blob.data(), blob.size() };
}

juce::MemoryBlock randomStateBlob (Engine& engine, const std::vector<juce::MemoryBlock>& seeds)
{
    const auto strategy = between (engine, 0, 9);

    if (strategy <= 2)
        return frameXml (randomStateXml (engine));

    if (strategy == 3)
    {
        juce::MemoryBlock bytes ((size_t) between (engine, 0, 64));
        for (size_t i = 0; i < bytes.getSize(); ++i)
            bytes[i] = (char) between (engine, 0, 255);

        if (bytes.getSize() >= 4 && chance (engine, 0.5))
            bytes.copyFrom ("VC2!", 0, 4);

        return bytes;
    }

    auto blob = seeds[(size_t) between (engine, 0, (int) seeds.size() - 1)];

    for (int m = between (engine, 1, 3); --m >= 0;)
    {
        const auto size = (int) blob.getSize();

        switch (between (engine, 0, 7))
        {
            case 0: // flip bytes
                for (int i = between (engine, 1, 8); --i >= 0 && size > 0;)
                    blob[(size_t) between (engine, 0, size - 1)] ^= (char) (1 << between (engine, 0, 7));
                break;

            case 1: // set bytes, mostly in the XML text
                for (int i = between (engine, 1, 8); --i >= 0 && size > 0;)
                    blob[(size_t) between (engine, juce::jmin (8, size - 1), size - 1)] = (char) between (engine, 0, 255);
                break;

            case 2: // cut
                blob.setSize ((size_t) between (engine, 0, size), false);
                break;

            case 3: // extend with random bytes or zeros
            {
                const auto extra = between (engine, 1, 64);
                const auto zeros = chance (engine, 0.3);
                blob.setSize ((size_t) (size + extra), true);
                if (! zeros)
                    for (int i = 0; i < extra; ++i)
                        blob[(size_t) (size + i)] = (char) between (engine, 0, 255);
                break;
            }

            case 4: // change the length field
            {
                if (size < 8)
                    break;

                const juce::int64 candidates[] { 0, 1, size - 9, size - 8, size - 7, size, size * 2,
                                                 0x7fffffff, 0x80000000LL, 0xffffffffLL, between (engine, -100, 100) };
                const auto length = (juce::uint32) pick (engine, candidates);
                for (int b = 0; b < 4; ++b)
                    blob[(size_t) (4 + b)] = (char) ((length >> (8 * b)) & 0xff);
                break;
            }

            case 5: // remove a range
            {
                if (size < 2)
                    break;
                const auto start = between (engine, 0, size - 1);
                blob.removeSection ((size_t) start, (size_t) between (engine, 1, size - start));
                break;
            }

            case 6: // duplicate a range
            {
                if (size < 2)
                    break;
                const auto start = between (engine, 0, size - 1);
                const auto length = between (engine, 1, juce::jmin (64, size - start));
                juce::MemoryBlock chunk (juce::addBytesToPointer (blob.getData(), start), (size_t) length);
                blob.insert (chunk.getData(), chunk.getSize(), (size_t) between (engine, 0, size));
                break;
            }

            default: // replace the XML text, keeping or breaking the framing
            {
                blob = frameXml (randomStateXml (engine));
                break;
            }
        }
    }

    return blob;
}
} // namespace fuzz
