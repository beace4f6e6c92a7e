#include "ReaderLimits.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace hf
{
namespace
{
using Chars = juce::String::CharPointerType;

constexpr std::int64_t intMax = std::numeric_limits<int>::max();

// Only ASCII digits count: the readers test for nothing else.
bool isDigit (juce::juce_wchar c) { return c >= '0' && c <= '9'; }

// Steps over a number as CharacterFunctions::readDoubleValue does, leaving `text` where the
// reader leaves it. False when the reader's exponent, or that exponent plus the integer digits
// past its 18 significant ones, does not fit an int.
bool doubleWithinLimits (Chars& text)
{
    constexpr int maxSignificantDigits = 18;
    const auto start = text.findEndOfWhitespace();
    text = start;

    if (*text == '-' || *text == '+')
        ++text;

    if (*text == 'n' || *text == 'N' || *text == 'i' || *text == 'I')
    {
        const auto word = juce::String (text, 3).toLowerCase();
        text = (word == "nan" || word == "inf") ? text + 3 : start;
        return true;
    }

    std::int64_t significantDigits = 0, extraExponent = 0;
    bool decimalPoint = false, leadingZeros = false;

    for (;;)
    {
        if (isDigit (*text))
        {
            const auto digit = text.getAndAdvance() - '0';

            if (decimalPoint)
                significantDigits += significantDigits < maxSignificantDigits ? 1 : 0;
            else if (significantDigits >= maxSignificantDigits)
                ++extraExponent;
            else if (significantDigits == 0 && digit == 0)
                leadingZeros = true;
            else
                ++significantDigits;
        }
        else if (! decimalPoint && *text == '.')
        {
            ++text;
            decimalPoint = true;
        }
        else
        {
            break;
        }
    }

    if (! leadingZeros && significantDigits == 0)
    {
        text = start;
        return true;
    }

    if (*text == 'e' || *text == 'E')
    {
        const auto startOfExponent = text;
        auto positive = true;

        if (*++text == '-' || *text == '+')
            positive = *text++ == '+';

        const auto startOfDigits = text;
        std::int64_t exponent = 0;

        while (isDigit (*text))
            exponent = juce::jmin (exponent * 10 + (text.getAndAdvance() - '0'), intMax + 1);

        if (text == startOfDigits)
            text = startOfExponent;

        if (exponent > intMax || (positive && exponent + extraExponent > intMax))
            return false;
    }

    return extraExponent <= intMax;
}

// Steps over a number as the JSON reader does from its first character (the one after a minus
// may be any character): the integer part is gathered in a 64-bit integer; a decimal point or
// exponent hands the whole number to the number reader from that first character.
bool jsonNumberWithinLimits (Chars& text)
{
    const auto first = text;
    auto value = (std::int64_t) text.getAndAdvance() - '0';

    while (isDigit (*text))
        if (__builtin_mul_overflow (value, 10, &value) || __builtin_add_overflow (value, text.getAndAdvance() - '0', &value))
            return false;

    if (*text == 'e' || *text == 'E' || *text == '.')
    {
        text = first;
        return doubleWithinLimits (text);
    }

    return true;
}

// Past a quoted JSON string that starts at `text`; a backslash takes the next character with it.
Chars endOfJsonString (Chars text)
{
    const auto quote = text.getAndAdvance();

    while (! text.isEmpty())
    {
        const auto c = text.getAndAdvance();

        if (c == quote)
            break;

        if (c == '\\' && ! text.isEmpty())
            ++text;
    }

    return text;
}

// Past the first occurrence of the terminator, or the end.
const char* skipPast (const char* p, const char* end, const char* terminator)
{
    const auto length = std::strlen (terminator);

    for (; p + length <= end; ++p)
        if (std::memcmp (p, terminator, length) == 0)
            return p + length;

    return end;
}

bool startsWith (const char* p, const char* end, const char* prefix)
{
    const auto length = std::strlen (prefix);
    return (size_t) (end - p) >= length && std::memcmp (p, prefix, length) == 0;
}

// A hexadecimal character reference that the end of the text cuts off within its first eight
// digits: the reader, looking for the semicolon, steps over the end of the text.
bool isCutOffCharacterReference (const char* p, const char* end)
{
    if (! (startsWith (p, end, "&#x") || startsWith (p, end, "&#X")))
        return false;

    p += 3;

    for (int digits = 0; p < end && digits < 8 && juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) *p) >= 0; ++digits)
        ++p;

    return p == end;
}
} // namespace

XmlTextRange xmlTextOfStateBlob (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (length <= 0)
        return {};

    return { static_cast<const char*> (data) + 8, (size_t) juce::jmin (sizeInBytes - 8, length) };
}

bool xmlWithinReaderLimits (const char* text, size_t numBytes)
{
    // The reader stops at the first zero byte.
    const auto* zero = static_cast<const char*> (std::memchr (text, 0, numBytes));
    const auto* end = zero != nullptr ? zero : text + numBytes;

    int depth = 0;

    for (auto* p = text; p < end;)
    {
        if (*p == '&' && isCutOffCharacterReference (p, end))
            return false;

        if (*p != '<')
        {
            ++p;
            continue;
        }

        if (startsWith (p, end, "<!--"))            { p = skipPast (p + 4, end, "-->"); continue; }
        if (startsWith (p, end, "<![CDATA["))       { p = skipPast (p + 9, end, "]]>"); continue; }
        if (startsWith (p, end, "<?"))              { p = skipPast (p + 2, end, "?>"); continue; }

        // A document type declaration: the reader expands its entities without a limit, and
        // one that refers to itself never ends. Saved states have none.
        if (startsWith (p, end, "<!"))
            return false;

        const auto closing = startsWith (p, end, "</");
        char quote = 0;
        auto* q = p + 1;

        for (; q < end; ++q)
        {
            if (*q == '&' && isCutOffCharacterReference (q, end))   // in an attribute value
                return false;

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

bool binaryAttributesWithinReaderLimits (const juce::XmlElement& element)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        if (! element.getAttributeName (i).startsWith ("base64:"))
            continue;

        // Read as MemoryBlock::fromBase64Encoding reads it; without a dot it is plain text.
        const auto value = element.getAttributeValue (i);
        const auto dot = value.indexOfChar ('.');

        if (dot < 0)
            continue;

        const auto declaredBytes = (std::int64_t) value.substring (0, dot).getIntValue();
        const auto encodedBytes = ((std::int64_t) value.length() - dot - 1) * 6 / 8;

        if (declaredBytes < 0 || declaredBytes > encodedBytes)
            return false;
    }

    for (auto* child : element.getChildIterator())
        if (! binaryAttributesWithinReaderLimits (*child))
            return false;

    return true;
}

bool jsonWithinReaderLimits (const juce::String& text)
{
    int depth = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = *p;

        if (c == '"' || c == '\'')
        {
            p = endOfJsonString (p);
        }
        else if (c == '-')
        {
            // The reader takes whatever follows a minus (blanks skipped) as the number's first
            // digit, the end of the text included.
            p = (p + 1).findEndOfWhitespace();

            if (p.isEmpty() || ! jsonNumberWithinLimits (p))
                return false;
        }
        else if (isDigit (c))
        {
            if (! jsonNumberWithinLimits (p))
                return false;
        }
        else
        {
            if ((c == '[' || c == '{') && ++depth > maxNestingDepth)
                return false;

            if (c == ']' || c == '}')
                --depth;

            ++p;
        }
    }

    return true;
}

bool numberWithinReaderLimits (const juce::String& text)
{
    auto p = text.getCharPointer();
    return doubleWithinLimits (p);
}
} // namespace hf
