#include "PlainXml.h"
#include "ReaderLimits.h"

#include <array>
#include <cstring>
#include <string_view>

namespace hf
{
namespace
{
bool isBlank (char c)     { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isPrintable (char c) { return c >= 0x20 && c < 0x7f; }
bool isDigit (char c)     { return c >= '0' && c <= '9'; }

// The reader's name characters, as far as they are ASCII.
bool isNameChar (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit (c) || c == '_' || c == ':' || c == '.' || c == '-';
}

// One pass over the text. Every step either stays inside the plain form or refuses; where the
// text ends, `endedAcceptably` records whether the reader would still give the document.
class PlainXmlReader
{
public:
    PlainXmlReader (const char* text, const char* textEnd) : p (text), end (textEnd) {}

    bool read()
    {
        skipBlanks();

        if (startsWith ("<?xml") && end - p > 5 && isBlank (p[5]))
        {
            const auto declarationEnd = std::string_view (p, (size_t) (end - p)).find ("?>");

            if (declarationEnd == std::string_view::npos)
                return false;

            p += declarationEnd + 2;
            skipBlanks();
        }

        if (! (startsWith ("<") && end - p > 1 && isNameChar (p[1])))
            return false;

        for (;;)
        {
            // Here at a "<" in the document element's place or inside an open element.
            if (startsWith ("</"))
            {
                if (! readClosingTag())
                    return false;
            }
            else if (! readOpeningTag())
            {
                return false;
            }

            if (depth == 0)
            {
                skipBlanks();
                return atEnd();
            }

            if (atEnd())
                return endedAcceptably;

            skipBlanks();

            if (atEnd() || *p != '<' || ! (end - p > 1 && (p[1] == '/' || isNameChar (p[1]))))
                return false;
        }
    }

private:
    const char* p;
    const char* const end;
    bool endedAcceptably = false;

    std::array<std::string_view, maxNestingDepth> openNames;
    int depth = 0;
    int elements = 0;
    int attributes = 0;

    bool atEnd() const { return p == end; }

    bool startsWith (std::string_view prefix) const
    {
        return (size_t) (end - p) >= prefix.size() && std::memcmp (p, prefix.data(), prefix.size()) == 0;
    }

    size_t skipBlanks()
    {
        const auto start = p;

        while (! atEnd() && isBlank (*p))
            ++p;

        return (size_t) (p - start);
    }

    std::string_view readName()
    {
        const auto start = p;

        while (! atEnd() && isNameChar (*p))
            ++p;

        return { start, (size_t) (p - start) };
    }

    // The reader gives the document element alone when the text ends inside its opening tag at
    // these places, and nothing when it ends inside any other element's opening tag.
    bool endsInsideOpeningTag()
    {
        endedAcceptably = depth == 1;
        return endedAcceptably;
    }

    bool readOpeningTag()
    {
        ++p;
        const auto name = readName();

        if (name.empty() || depth == maxNestingDepth || ++elements > maxElements)
            return false;

        openNames[(size_t) depth++] = name;

        for (;;)
        {
            const auto blanks = skipBlanks();

            if (atEnd())
                return endsInsideOpeningTag();

            if (*p == '>')
            {
                ++p;
                return true;
            }

            if (*p == '/')
            {
                if (! startsWith ("/>"))
                    return false;

                p += 2;
                --depth;
                return true;
            }

            if (blanks == 0 || ! readAttribute())
                return false;
        }
    }

    bool readAttribute()
    {
        if (readName().empty() || ++attributes > maxAttributes)
            return false;

        skipBlanks();

        if (atEnd() || *p != '=')
            return false;

        ++p;
        skipBlanks();

        if (atEnd())
            return endsInsideOpeningTag();

        const auto quote = *p++;

        if (quote != '"' && quote != '\'')
            return false;

        if (atEnd())   // the reader takes the opening quote for the closing one too
            return endsInsideOpeningTag();

        for (int references = 0; ! atEnd();)
        {
            const auto c = *p;

            if (c == quote)
            {
                ++p;
                return true;
            }

            if (c == '&')
            {
                if (end - p == 1)
                {
                    ++p;
                    return endsInsideOpeningTag();
                }

                if (++references > maxReferencesPerValue || ! readReference())
                    return false;
            }
            else if (c == '<' || ! isPrintable (c))
            {
                return false;
            }
            else
            {
                ++p;
            }
        }

        return false;
    }

    bool readReference()
    {
        for (const auto* named : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" })
        {
            if (startsWith (named))
            {
                p += std::strlen (named);
                return true;
            }
        }

        if (! startsWith ("&#") || end - p < 3 || p[2] == '0')
            return false;

        auto q = p + 2;
        long codePoint = 0;

        for (; q < end && isDigit (*q) && q - p < 2 + 7; ++q)
            codePoint = codePoint * 10 + (*q - '0');

        // A surrogate is no character: the reader would put bytes into the text that are not
        // UTF-8, and the page could not read the state handed to it.
        if (q == p + 2 || q == end || *q != ';' || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;

        p = q + 1;
        return true;
    }

    bool readClosingTag()
    {
        p += 2;
        const auto name = readName();
        const auto& open = openNames[(size_t) depth - 1];

        // Cut inside a closing tag: the reader closes every open element there.
        if (atEnd())
        {
            endedAcceptably = open.substr (0, name.size()) == name;
            return endedAcceptably;
        }

        if (name != open)
            return false;

        skipBlanks();

        if (atEnd())
        {
            endedAcceptably = true;
            return true;
        }

        if (*p != '>')
            return false;

        ++p;
        --depth;
        return true;
    }
};
} // namespace

bool isPlainXml (const char* text, size_t numBytes)
{
    // The reader stops at the first zero byte.
    const auto* zero = static_cast<const char*> (std::memchr (text, 0, numBytes));
    const auto* end = zero != nullptr ? zero : text + numBytes;

    for (auto* c = text; c < end; ++c)
        if (! isPrintable (*c) && ! isBlank (*c))
            return false;

    return PlainXmlReader (text, end).read();
}
} // namespace hf
