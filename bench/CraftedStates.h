#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string>
#include <vector>

// State blobs built to be as expensive as possible for the restore at a given size: each fills
// one part of the document that the framework's readers or the value tree handle per item.
namespace bench
{
struct CraftedState
{
    const char* name;
    std::function<std::string (size_t targetBytes)> makeXmlText;
};

inline std::string repeatedUntil (size_t targetBytes, const std::function<std::string (size_t index)>& item)
{
    std::string text;
    text.reserve (targetBytes + 64);

    for (size_t i = 0; text.size() < targetBytes; ++i)
        text += item (i);

    return text;
}

inline std::string rootAround (const std::string& attributes, const std::string& content)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?> <Humpenflug game="" width="960")" + attributes
           + (content.empty() ? "/>" : ">" + content + "</Humpenflug>");
}

// Elements nested that many levels deep.
inline std::string nested (int levels)
{
    std::string text;

    for (int i = 0; i < levels; ++i)
        text += "<d>";

    for (int i = 0; i < levels; ++i)
        text += "</d>";

    return text;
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

inline std::vector<CraftedState> craftedStates()
{
    return {
        { "distinct_attributes", [] (size_t n) { return rootAround (repeatedUntil (n, [] (size_t i) { return " a" + std::to_string (i) + "=\"1\""; }), {}); } },
        { "empty_children", [] (size_t n) { return rootAround ({}, repeatedUntil (n, [] (size_t) { return std::string ("<c/>"); })); } },
        { "distinct_child_types", [] (size_t n) { return rootAround ({}, repeatedUntil (n, [] (size_t i) { return "<c" + std::to_string (i) + "/>"; })); } },
        { "nesting_at_the_limit", [] (size_t n) { return rootAround ({}, repeatedUntil (n, [] (size_t) { return nested (62); })); } },
        { "parameter_digits", [] (size_t n) { return rootAround ({}, R"(<PARAM id="musik" value="0.)" + std::string (n, '5') + R"("/>)"); } },
        { "character_references", [] (size_t n) { return rootAround (" note=\"" + repeatedUntil (n, [] (size_t) { return std::string ("&#1114111;&amp;"); }) + "\"", {}); } },
        { "ampersands_in_text", [] (size_t n) { return rootAround ({}, repeatedUntil (n, [] (size_t) { return std::string ("&x"); }) + ";"); } },
        { "game_long_string", [] (size_t n) { return gameAttribute (R"({"first":")" + std::string (n, 'x') + R"("})"); } },
        { "game_distinct_keys", [] (size_t n) { return gameAttribute ("{" + repeatedUntil (n, [] (size_t i) { return "\"k" + std::to_string (i) + "\":0,"; }) + "\"credits\":1}"); } },
        { "game_nested_arrays", [] (size_t n) { return gameAttribute (R"({"credits":[)" + repeatedUntil (n, [] (size_t) { return std::string (60, '[') + std::string (60, ']') + ","; }) + "1]}"); } },
        { "game_numbers", [] (size_t n) { return gameAttribute (R"({"credits":[)" + repeatedUntil (n, [] (size_t) { return std::string ("-1.5e-300,"); }) + "1]}"); } },
    };
}
} // namespace bench
