#pragma once

#include <functional>
#include <string>
#include <vector>

// State blobs built to be as expensive as possible for the restore at a given size. The "taken"
// ones fill what the limits allow with as many bytes as the size gives; the "refused" ones are
// what cost the most before the limits (of the last two only the game-state text is refused).
namespace bench
{
struct CostlyState
{
    const char* name;
    std::function<std::string (size_t targetBytes)> makeXmlText;
};

// Items one after the other until the text has the target size, or an item comes out empty.
inline std::string repeatedUntil (size_t targetBytes, const std::function<std::string (size_t index)>& item)
{
    std::string text;
    text.reserve (targetBytes + 64);

    for (size_t i = 0; text.size() < targetBytes; ++i)
    {
        const auto next = item (i);

        if (next.empty())
            break;

        text += next;
    }

    return text;
}

inline std::string rootAround (const std::string& attributes, const std::string& content)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?> <Humpenflug game="" width="960")" + attributes
           + (content.empty() ? "/>" : ">" + content + "</Humpenflug>");
}

// A name of about that many characters, told apart from others by its number.
inline std::string longName (size_t index, size_t length)
{
    return "n" + std::to_string (index) + std::string (length > 8 ? length - 8 : 0, 'x');
}

// Elements nested that many levels deep, under long names.
inline std::string nested (int levels, size_t nameLength)
{
    std::string open, close;

    for (int i = 0; i < levels; ++i)
    {
        open += "<" + longName ((size_t) i, nameLength) + ">";
        close = "</" + longName ((size_t) i, nameLength) + ">" + close;
    }

    return open + close;
}

// A game-state text as the "game" attribute carries it, quotes escaped.
inline std::string gameAttribute (const std::string& json)
{
    std::string escaped;
    escaped.reserve (json.size() * 2);

    for (const auto c : json)
        escaped += c == '"' ? std::string ("&quot;") : std::string (1, c);

    return R"(<?xml version="1.0" encoding="UTF-8"?> <Humpenflug game=")" + escaped + R"(" width="960"/>)";
}

inline std::vector<CostlyState> costlyStates()
{
    return {
        // Taken.
        { "taken/1023_attributes_with_long_names", [] (size_t n) { return rootAround (repeatedUntil (n, [n] (size_t i) { return i < 1021 ? " " + longName (i, n / 1021) + "=\"\"" : std::string(); }), {}); } },
        { "taken/1023_children_with_long_names", [] (size_t n) { return rootAround ({}, repeatedUntil (n, [n] (size_t i) { return i < 1023 ? "<" + longName (i, n / 1023) + "/>" : std::string(); })); } },
        { "taken/nesting_at_the_limit_with_long_names", [] (size_t n) { return rootAround ({}, nested (63, n / 126)); } },
        { "taken/256_references_spread_over_one_value", [] (size_t n) { return rootAround (" note=\"" + repeatedUntil (n, [n] (size_t i) { return i < 256 ? std::string (n / 256, 'x') + "&#1114111;" : std::string(); }) + "\"", {}); } },
        { "taken/parameter_value_of_digits", [] (size_t n) { return rootAround ({}, R"(<PARAM id="musik" value="0.)" + std::string (n, '5') + R"("/>)"); } },
        { "taken/game_string", [] (size_t n) { return gameAttribute (R"({"first":")" + std::string (n, 'x') + R"("})"); } },
        // Each quote of the game-state text is a reference in the attribute, so 126 keys is all it holds.
        { "taken/game_126_long_keys", [] (size_t n) { return gameAttribute ("{\"credits\":[{" + repeatedUntil (n, [n] (size_t i) { return i < 126 ? "\"" + longName (i, n / 126) + "\":0," : std::string(); }) + "\"k\":0}]}"); } },
        { "taken/game_960_long_numbers_nested_63_deep", [] (size_t n) { return gameAttribute ("{\"credits\":" + std::string (62, '[') + repeatedUntil (n, [n] (size_t i) { return i < 960 ? "0." + std::string (n / 960, '5') + "," : std::string(); }) + "0" + std::string (62, ']') + "}"); } },
        { "taken/game_nesting_at_the_limit_repeated", [] (size_t n) { return gameAttribute ("{\"credits\":[" + repeatedUntil (n, [n] (size_t i) { return i < 16 ? std::string (62, '[') + "\"" + std::string (n / 16, 'x') + "\"" + std::string (62, ']') + "," : std::string(); }) + "0]}"); } },

        // Refused.
        { "refused/closing_tag_with_a_quote_then_deep_nesting", [] (size_t n) { return R"(<Humpenflug game="" width="960"><c></x ">)" + repeatedUntil (n, [] (size_t) { return std::string ("<b>"); }); } },
        { "refused/distinct_attributes", [] (size_t n) { return rootAround (repeatedUntil (n, [] (size_t i) { return " a" + std::to_string (i) + "=\"1\""; }), {}); } },
        { "refused/empty_children", [] (size_t n) { return rootAround ({}, repeatedUntil (n, [] (size_t) { return std::string ("<c/>"); })); } },
        { "refused/references_in_one_value", [] (size_t n) { return rootAround (" note=\"" + repeatedUntil (n, [] (size_t) { return std::string ("&#1114111;&amp;"); }) + "\"", {}); } },
        { "refused/ampersands_in_text", [] (size_t n) { return rootAround ({}, repeatedUntil (n, [] (size_t) { return std::string ("&x"); }) + ";"); } },
        { "refused/game_text_with_distinct_keys", [] (size_t n) { return gameAttribute ("{" + repeatedUntil (n, [] (size_t i) { return "\"k" + std::to_string (i) + "\":0,"; }) + "\"credits\":1}"); } },
        { "refused/game_text_with_nested_arrays", [] (size_t n) { return gameAttribute (R"({"credits":[)" + repeatedUntil (n, [] (size_t) { return std::string (60, '[') + std::string (60, ']') + ","; }) + "1]}"); } },
    };
}
} // namespace bench
