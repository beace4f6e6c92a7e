#pragma once

#include <juce_core/juce_core.h>

#include <cstring>
#include <limits>

// Checks made before a restored or reported text reaches JUCE's XML and JSON readers. Both
// readers recurse once per nesting level, so a deeply nested text runs them out of stack; the
// XML reader expands a document type's entities endlessly when they refer to themselves; the
// JSON reader collects integer parts and exponents in fixed-size integers that overflow.
// The state and the page's text nest two levels deep, hold small numbers and declare no
// document type, so texts past these limits are refused like any other unreadable text.
namespace hf
{
constexpr int maxNestingDepth = 64;
constexpr int maxIntegerDigits = 18;   // fits a 64-bit integer
constexpr int maxExponentDigits = 9;   // fits a 32-bit integer

// True when no element of the XML text lies deeper than maxNestingDepth and the text has no
// document type declaration.
inline bool xmlWithinReaderLimits (const char* text, size_t numBytes)
{
    const auto* end = text + numBytes;
    int depth = 0;

    const auto skipPast = [&] (const char* p, const char* terminator)
    {
        const auto length = std::strlen (terminator);

        for (; p + length <= end; ++p)
            if (std::memcmp (p, terminator, length) == 0)
                return p + length;

        return end;
    };

    for (auto* p = text; p < end;)
    {
        if (*p != '<')
        {
            ++p;
            continue;
        }

        const auto startsWith = [&] (const char* prefix)
        {
            const auto length = std::strlen (prefix);
            return (size_t) (end - p) >= length && std::memcmp (p, prefix, length) == 0;
        };

        if (startsWith ("<!--"))            { p = skipPast (p + 4, "-->"); continue; }
        if (startsWith ("<![CDATA["))       { p = skipPast (p + 9, "]]>"); continue; }
        if (startsWith ("<?"))              { p = skipPast (p + 2, "?>"); continue; }

        // A document type declaration: the reader expands its entities without a limit, and
        // one that refers to itself never ends. Saved states have none.
        if (startsWith ("<!"))
            return false;

        const auto closing = startsWith ("</");
        char quote = 0;
        auto* q = p + 1;

        for (; q < end; ++q)
        {
            if (quote != 0)
                quote = (*q == quote) ? 0 : quote;
            else if (*q == '"' || *q == '\'')
                quote = *q;
            else if (*q == '>')
                break;
        }

        // A stray closing tag ends the document for the reader; it never lifts the count below 0.
        if (closing)
            depth = juce::jmax (0, depth - 1);
        else if (! (q < end && q[-1] == '/'))
            if (++depth > maxNestingDepth)
                return false;

        p = q + (q < end ? 1 : 0);
    }

    return true;
}

// True when the JSON text nests no deeper than maxNestingDepth and every number in it has an
// integer part and an exponent that the reader can hold.
inline bool jsonWithinReaderLimits (const juce::String& text)
{
    int depth = 0;
    juce::juce_wchar quote = 0;
    juce::juce_wchar previous = 0;
    int digits = 0;
    int limit = maxIntegerDigits;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (quote != 0)
        {
            if (c == '\\' && ! p.isEmpty())
                p.getAndAdvance();
            else if (c == quote)
                quote = 0;

            previous = 0;
            continue;
        }

        if (c >= '0' && c <= '9')
        {
            const auto startsRun = ! (previous >= '0' && previous <= '9');

            if (startsRun)
            {
                // Digits after a decimal point are rounded by the reader, never overflowed.
                digits = 0;
                limit = (previous == 'e' || previous == 'E' || previous == '+') ? maxExponentDigits
                      : (previous == '.') ? std::numeric_limits<int>::max()
                      : maxIntegerDigits;
            }

            // Leading zeros add nothing to the value.
            if (digits > 0 || c != '0')
                if (++digits > limit)
                    return false;
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > maxNestingDepth)
                return false;
        }
        else if (c == ']' || c == '}')
        {
            --depth;
        }

        // A minus after an exponent mark keeps the exponent's limit for the digits after it.
        previous = (c == '-' && (previous == 'e' || previous == 'E')) ? juce::juce_wchar ('+') : c;
    }

    return true;
}
} // namespace hf
