#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Saved states as a shared project or preset could carry them: one row per kind of text that the
// restore refuses or must read as the framework's writer meant it. The core tests restore them
// into a processor, the host test through the built VST3.
namespace crafted
{
const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";

inline std::string repeated (const std::string& text, int times)
{
    std::string result;
    result.reserve (text.size() * (size_t) times);

    for (int i = 0; i < times; ++i)
        result += text;

    return result;
}

// Elements nested that many levels below a document element with width 1234.
inline std::string nestedBelowRoot (int levels)
{
    return declaration + R"(<Humpenflug width="1234">)" + repeated ("<d>", levels) + repeated ("</d>", levels) + "</Humpenflug>";
}

// Elements in a row below a document element with width 1234, the document element counting.
inline std::string elementsInAll (int elements)
{
    return declaration + R"(<Humpenflug width="1234">)" + repeated ("<c/>", elements - 1) + "</Humpenflug>";
}

inline std::string attributesInAll (int attributes)
{
    std::string text = declaration + R"(<Humpenflug width="1234")";

    for (int i = 1; i < attributes; ++i)
        text += " a" + std::to_string (i) + "=\"\"";

    return text + "/>";
}

inline std::string referencesInOneValue (int references)
{
    return declaration + R"(<Humpenflug width="1234" note=")" + repeated ("&#252;", references) + R"("/>)";
}

// A game-state text in the document element's "game" attribute, escaped as the writer escapes it.
inline std::string withGame (const std::string& escapedGame)
{
    return declaration + R"(<Humpenflug game=")" + escapedGame + R"(" width="1234"/>)";
}

// The save adds "game" to the document element and a "PARAM" element with "id" and "value" for
// each of the three parameters: these are the counts of what it then writes.
constexpr int elementsTheSaveAdds = 3;
constexpr int attributesTheSaveAdds = 1 + 3 * 2;

struct State
{
    const char* kind;
    std::string xmlText;
    int width = 0;             // what a restore gives the editor width; 0: the restore is refused
    long lengthField = -1;     // the blob's length field; -1: the text's length
    bool gameRefused = false;  // the restore goes on, but keeps the game-state text it had
};

// Every restored row but the cut ones stores width 1234, the refused rows hold it too where the
// text would otherwise be read, so that a refusal is told from a restore.
inline std::vector<State> states()
{
    const auto good = declaration + R"(<Humpenflug game="{&quot;credits&quot;: 200, &quot;first&quot;: &quot;J&#252;rgen&quot;}" width="1234">)"
                      R"(<PARAM id="geraeusche" value="1.0"/><PARAM id="musik" value="0.25"/><PARAM id="pegel" value="0.0"/></Humpenflug>)";

    return {
        // Read as the framework's writer meant them.
        { "as the framework writes it", good, 1234 },
        { "without declaration, with line breaks, single quotes and blanks around =",
          "\r\n<Humpenflug game='{\"credits\": 1}'\n\twidth = '1234'>\r\n  <PARAM id='musik' value='0.5' />\n</Humpenflug >\n", 1234 },
        { "the five named entities and decimal references",
          declaration + R"(<Humpenflug game="{&quot;first&quot;: &quot;&lt;&amp;&gt;&apos;&#228;&#128512;&#1114111;&quot;}" width="1234"/>)", 1234 },
        { "foreign attributes and children, binary data", declaration + R"(<Humpenflug extra="1" base64:blob="3.AAAA" width="1234"><Notiz text="Prost"><Mehr/></Notiz></Humpenflug>)", 1234 },
        { "binary parameter value", declaration + R"(<Humpenflug width="1234"><PARAM id="musik" base64:value="4.AAAAAA"/></Humpenflug>)", 1234 },
        { "nesting at the limit", nestedBelowRoot (63), 1234 },
        { "elements at the limit once saved", elementsInAll (1024 - elementsTheSaveAdds), 1234 },
        { "attributes at the limit once saved", attributesInAll (1024 - attributesTheSaveAdds), 1234 },
        { "references at the limit in one value", referencesInOneValue (256), 1234 },
        { "characters the writer escapes, at the limit once saved", declaration + R"(<Humpenflug width="1234" note=")" + repeated ("^`", 128) + R"("/>)", 1234 },
        { "game text with an emoji as one reference", withGame ("{&quot;credits&quot;: 120, &quot;first&quot;: &quot;&#128512;&quot;}"), 1234 },
        { "game text whose references reach the limit once written",
          withGame ("{&quot;first&quot;: &quot;" + repeated ("&#228;", 252) + "&quot;}"), 1234 },
        { "length field cut inside the closing tag", good, 1234, (long) good.size() - 5 },
        { "length field cut after a whole attribute of the document element", good, 960, (long) good.find (" width") },
        { "length field cut after an ampersand in the document element", good, 960, (long) good.find ("&quot;") + 1 },
        { "length field cut after a value's opening quote", good, 720, (long) good.find ("width=") + 7 },
        { "length field past a zero byte and garbage", good + std::string (1, '\0') + "<!DOCTYPE x [<!ENTITY a \"&a;\">]>&#x", 1234 },

        // Restored but for the game text, which the writer would write back in a form that is
        // read otherwise or refused.
        { "game text with escapes that become references once written",
          declaration + R"(<Humpenflug game='{"first": ")" + repeated ("\\u00e4", 253) + R"("}' width="1234"/>)", 1234, -1, true },
        { "game text with characters the writer escapes, past the limit once written",
          declaration + R"(<Humpenflug game='{"first": ")" + repeated ("^", 253) + R"("}' width="1234"/>)", 1234, -1, true },
        { "game text with quotes the writer escapes, past the limit once written",
          declaration + R"(<Humpenflug game='{"first": [)" + repeated (R"("x", )", 127) + R"("x"]}' width="1234"/>)", 1234, -1, true },
        { "game text with a number the writer writes in a form its reader reads otherwise",
          withGame ("{&quot;credits&quot;: 0.5e-308}"), 1234, -1, true },
        { "game text of more than 16 KB once stored",
          withGame ("{&quot;first&quot;: &quot;" + repeated ("a", 16384) + "&quot;}"), 1234, -1, true },

        // Refused: what the framework's reader would read otherwise than this check.
        { "closing tag with a quote, then deep nesting",
          R"(<Humpenflug game="" width="1234"><c></x ">)" + repeated ("<b>", 100000), 0 },
        { "nesting past the limit", nestedBelowRoot (64), 0 },
        { "nesting far past the limit", nestedBelowRoot (3000), 0 },
        { "elements past the limit", elementsInAll (1025), 0 },
        { "elements past the limit once saved", elementsInAll (1025 - elementsTheSaveAdds), 0 },
        { "attributes past the limit", attributesInAll (1025), 0 },
        { "attributes past the limit once saved", attributesInAll (1025 - attributesTheSaveAdds), 0 },
        { "characters the writer escapes, past the limit once saved", declaration + R"(<Humpenflug width="1234" note=")" + repeated ("^`", 128) + R"(^"/>)", 0 },
        { "decimal reference naming a surrogate", withGame ("{&quot;credits&quot;: 120, &quot;first&quot;: &quot;&#55357;x&quot;}"), 0 },
        { "decimal reference naming the last surrogate", declaration + R"(<Humpenflug note="&#57343;" width="1234"/>)", 0 },
        { "references past the limit in one value", referencesInOneValue (257), 0 },
        { "comment", declaration + R"(<Humpenflug width="1234"><!-- <d> --></Humpenflug>)", 0 },
        { "comment before the document element", declaration + R"(<!-- x --><Humpenflug width="1234"/>)", 0 },
        { "CDATA", declaration + R"(<Humpenflug width="1234"><![CDATA[<d>]]></Humpenflug>)", 0 },
        { "processing instruction after the declaration", declaration + R"(<?x y?><Humpenflug width="1234"/>)", 0 },
        { "document type with an entity that refers to itself",
          R"(<!DOCTYPE Humpenflug [<!ENTITY a "&a;&a;">]><Humpenflug game="&a;" width="1234"/>)", 0 },
        { "text in an element", declaration + R"(<Humpenflug width="1234">Prost</Humpenflug>)", 0 },
        { "entity in text that the reader reads as markup", declaration + R"(<Humpenflug width="1234">&<d><d>;</Humpenflug>)", 0 },
        { "hexadecimal reference", declaration + R"(<Humpenflug game="&#x7b;}" width="1234"/>)", 0 },
        { "hexadecimal reference cut by the end", declaration + R"(<Humpenflug width="1234" game="&#x7b)", 0 },
        { "unknown entity", declaration + R"(<Humpenflug game="&game;" width="1234"/>)", 0 },
        { "named entity in capitals", declaration + R"(<Humpenflug game="&QUOT;" width="1234"/>)", 0 },
        { "decimal reference past U+10FFFF", declaration + R"(<Humpenflug note="&#1114112;" width="1234"/>)", 0 },
        { "decimal reference of eight digits", declaration + R"(<Humpenflug note="&#10000000;" width="1234"/>)", 0 },
        { "decimal reference naming character 0", declaration + R"(<Humpenflug note="&#0;" width="1234"/>)", 0 },
        { "raw UTF-8 in a value", declaration + "<Humpenflug note=\"J\xc3\xbcrgen\" width=\"1234\"/>", 0 },
        { "byte that is no UTF-8", declaration + "<Humpenflug note=\"\xff\" width=\"1234\"/>", 0 },
        { "byte order mark", "\xef\xbb\xbf" + declaration + R"(<Humpenflug width="1234"/>)", 0 },
        { "raw tab in a value", declaration + "<Humpenflug note=\"a\tb\" width=\"1234\"/>", 0 },
        { "less-than in a value", declaration + R"(<Humpenflug note="<d>" width="1234"/>)", 0 },
        { "value without quotes", declaration + R"(<Humpenflug width=1234><d/></Humpenflug>)", 0 },
        { "attributes without a blank between", declaration + R"(<Humpenflug note=""width="1234"/>)", 0 },
        { "repeated attribute", declaration + R"(<Humpenflug width="1234" width="1500"/>)", 0 },
        { "repeated parameter value, the first one bad",
          declaration + R"(<Humpenflug width="1234"><PARAM id="musik" value="nan" value="nan"/></Humpenflug>)", 0 },
        { "binary attribute repeating a plain one", declaration + R"(<Humpenflug width="1234" base64:width="3.AAAA"/>)", 0 },
        // The value tree reads the first as the binary "value", the second as a plain property named
        // "base64:value"; the save writes both under that one name, the second over the first.
        { "binary parameter value, then a plain attribute of the name it is saved under",
          declaration + R"(<Humpenflug width="1234"><PARAM id="musik" base64:value="4.AAAAAA" base64:value="1"/></Humpenflug>)", 0 },
        { "plain attribute, then a binary parameter value saved under its name",
          declaration + R"(<Humpenflug width="1234"><PARAM id="musik" base64:value="1" base64:value="4.AAAAAA"/></Humpenflug>)", 0 },
        { "closing tag naming another element", declaration + R"(<Humpenflug width="1234"><a></b></Humpenflug>)", 0 },
        { "blank after the less-than", declaration + R"(< Humpenflug width="1234"/>)", 0 },
        { "second document element", declaration + R"(<Humpenflug width="1234"/><Humpenflug width="1500"/>)", 0 },
        { "text after the document element", declaration + R"(<Humpenflug width="1234"/>x)", 0 },
        { "declaration without its end", R"(<?xml version="1.0" <Humpenflug width="1234"/>)", 0 },
        { "length field cut inside a child's opening tag", good, 0, (long) good.find (" value") },
    };
}

// The blob the framework's writer makes around a text: magic "VC2!", length, text, zero byte.
inline std::string blobAround (const std::string& xmlText, long lengthField = -1)
{
    const auto length = (std::uint32_t) (lengthField < 0 ? (long) xmlText.size() : lengthField);
    std::string blob = "VC2!";

    for (int b = 0; b < 4; ++b)
        blob += (char) ((length >> (8 * b)) & 0xffu);

    return blob + xmlText + std::string (1, '\0');
}
} // namespace crafted
