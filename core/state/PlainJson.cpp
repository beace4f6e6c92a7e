#include "PlainJson.h"
#include "ReaderLimits.h"

#include <array>
#include <cstdint>
#include <limits>

namespace hf
{
namespace
{
bool isBlank (juce::juce_wchar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit (juce::juce_wchar c) { return c >= '0' && c <= '9'; }

// One pass over the text with a stack of the open arrays and objects: the framework's reader
// recurses per level, this check does not.
class PlainJsonReader
{
public:
    explicit PlainJsonReader (const juce::String& text) : p (text.getCharPointer()) {}

    bool read()
    {
        skipBlanks();

        if (*p != '{' || ! readValue())
            return false;

        while (depth > 0)
        {
            const auto inObject = openObjects[(size_t) depth - 1];

            if (firstMemberDue)
            {
                firstMemberDue = false;

                if ((inObject && ! readKey()) || ! readValue())
                    return false;

                continue;
            }

            skipBlanks();
            const auto c = p.getAndAdvance();

            if (c == (inObject ? '}' : ']'))
            {
                --depth;
            }
            else if (c != ',' || (inObject && ! readKey()) || ! readValue())
            {
                return false;
            }
        }

        skipBlanks();
        return p.isEmpty();
    }

private:
    juce::String::CharPointerType p;
    std::array<bool, maxNestingDepth> openObjects {};
    int depth = 0;
    int values = 0;
    bool firstMemberDue = false;   // an array or object was opened and is not empty

    void skipBlanks()
    {
        while (isBlank (*p))
            ++p;
    }

    bool match (const char* word)
    {
        for (; *word != 0; ++word)
            if (p.getAndAdvance() != (juce::juce_wchar) *word)
                return false;

        return true;
    }

    // A value; an array or object is only opened, its members are read by read().
    bool readValue()
    {
        skipBlanks();

        if (++values > maxJsonValues)
            return false;

        const auto c = *p;

        if (c == '{' || c == '[')
        {
            if (depth == maxNestingDepth)
                return false;

            ++p;
            openObjects[(size_t) depth++] = c == '{';
            skipBlanks();

            if (*p == (c == '{' ? '}' : ']'))
            {
                ++p;
                --depth;
            }
            else
            {
                firstMemberDue = true;
            }

            return true;
        }

        if (c == '"')
            return readString();

        if (c == '-' || isDigit (c))
            return readNumber();

        return match (c == 't' ? "true" : c == 'f' ? "false" : "null");
    }

    // A member's name and its colon.
    bool readKey()
    {
        skipBlanks();

        if (*p != '"' || p[1] == '"' || ! readString())
            return false;

        skipBlanks();
        return p.getAndAdvance() == ':';
    }

    bool readString()
    {
        ++p;

        for (;;)
        {
            const auto c = p.getAndAdvance();

            if (c == '"')
                return true;

            if (c < 0x20)   // the end of the text included
                return false;

            if (c == '\\' && ! readEscape())
                return false;
        }
    }

    bool readEscape()
    {
        switch (p.getAndAdvance())
        {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                return true;

            case 'u':
                break;

            default:
                return false;
        }

        const auto unit = readCodeUnit();

        if (unit <= 0 || (unit >= 0xdc00 && unit <= 0xdfff))
            return false;

        if (unit < 0xd800 || unit > 0xdbff)
            return true;

        const auto low = match ("\\u") ? readCodeUnit() : -1;
        return low >= 0xdc00 && low <= 0xdfff;
    }

    // Four hexadecimal digits, or -1.
    int readCodeUnit()
    {
        int unit = 0;

        for (int i = 0; i < 4; ++i)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue (p.getAndAdvance());

            if (digit < 0)
                return -1;

            unit = unit * 16 + digit;
        }

        return unit;
    }

    bool readNumber()
    {
        if (*p == '-')
            ++p;

        if (! isDigit (*p))
            return false;

        // The reader gathers the integer part in a signed 64-bit integer, fraction or not.
        if (*p == '0')
        {
            ++p;
        }
        else
        {
            constexpr auto largest = (std::uint64_t) std::numeric_limits<std::int64_t>::max();
            std::uint64_t integerPart = 0;

            for (; isDigit (*p); ++p)
            {
                const auto digit = (std::uint64_t) (*p - '0');

                if (integerPart > (largest - digit) / 10)
                    return false;

                integerPart = integerPart * 10 + digit;
            }
        }

        if (*p == '.')
        {
            ++p;

            if (! isDigit (*p))
                return false;

            while (isDigit (*p))
                ++p;
        }

        if (*p == 'e' || *p == 'E')
        {
            ++p;

            if (*p == '+' || *p == '-')
                ++p;

            int digits = 0;

            for (; isDigit (*p); ++p)
                if (++digits > 4)
                    return false;

            if (digits == 0)
                return false;
        }

        return true;
    }
};
// Well-formed UTF-8 as the Unicode standard defines it. The framework's strings can hold other
// bytes: a surrogate written as a character reference, or bytes from outside.
bool isWellFormedUtf8 (const juce::String& text)
{
    const auto* p = reinterpret_cast<const unsigned char*> (text.toRawUTF8());

    while (*p != 0)
    {
        const auto lead = *p++;

        if (lead < 0x80)
            continue;

        // The allowed range of the second byte depends on the lead byte; the others are 80..BF.
        int continuations = 0;
        unsigned char low = 0x80, high = 0xbf;

        if (lead >= 0xc2 && lead <= 0xdf)      continuations = 1;
        else if (lead == 0xe0)                 { continuations = 2; low = 0xa0; }
        else if (lead == 0xed)                 { continuations = 2; high = 0x9f; }
        else if (lead >= 0xe1 && lead <= 0xef) continuations = 2;
        else if (lead == 0xf0)                 { continuations = 3; low = 0x90; }
        else if (lead == 0xf4)                 { continuations = 3; high = 0x8f; }
        else if (lead >= 0xf1 && lead <= 0xf3) continuations = 3;
        else                                   return false;

        if (*p < low || *p > high)
            return false;

        for (++p; --continuations > 0; ++p)
            if (*p < 0x80 || *p > 0xbf)
                return false;
    }

    return true;
}
} // namespace

bool isPlainJsonObject (const juce::String& text)
{
    return isWellFormedUtf8 (text) && PlainJsonReader (text).read();
}
} // namespace hf
