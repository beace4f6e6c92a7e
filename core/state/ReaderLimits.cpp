#include "ReaderLimits.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <limits>
#include <vector>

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

// The characters the framework's XML writer writes as they are; it writes every other one as a
// reference.
bool isWrittenPlain (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || (c > 0 && c < 0x80 && std::strchr (" .,;:-()_+=?!$#@[]/|*%~{}'\\", (int) c) != nullptr);
}

// The value tree reads an attribute of this prefix as binary data, and writes binary data so.
constexpr const char* binaryAttributePrefix = "base64:";

template <typename Name>
bool allDistinct (std::vector<Name> names)
{
    std::sort (names.begin(), names.end());
    return std::adjacent_find (names.begin(), names.end()) == names.end();
}

struct WrittenCounts
{
    int elements = 0;
    int attributes = 0;
};

// Adds the tree's elements and attributes to the counts; false as soon as a text property would
// be written with too many references.
bool countWrittenForm (const juce::ValueTree& tree, WrittenCounts& counts)
{
    ++counts.elements;
    counts.attributes += tree.getNumProperties();

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto& value = tree[tree.getPropertyName (i)];

        if (value.isString() && referencesWhenWritten (value.toString()) > maxReferencesPerValue)
            return false;
    }

    for (const auto& child : tree)
        if (! countWrittenForm (child, counts))
            return false;

    return true;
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

bool binaryAttributesWithinReaderLimits (const juce::XmlElement& element)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        if (! element.getAttributeName (i).startsWith (binaryAttributePrefix))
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

bool hasDistinctNames (const juce::ValueTree& tree)
{
    std::vector<const void*> names;   // pooled: one address per name
    std::vector<juce::String> savedNames;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        names.push_back (name.getCharPointer().getAddress());
        savedNames.push_back (tree[name].isBinaryData() ? binaryAttributePrefix + name.toString() : name.toString());
    }

    if (! allDistinct (names) || ! allDistinct (savedNames))
        return false;

    for (const auto& child : tree)
        if (! hasDistinctNames (child))
            return false;

    return true;
}

int referencesWhenWritten (const juce::String& value)
{
    int references = 0;

    for (auto c = value.getCharPointer(); ! c.isEmpty();)
        references += isWrittenPlain (c.getAndAdvance()) ? 0 : 1;

    return references;
}

bool savesWithinReaderLimits (const juce::ValueTree& tree, int elementsAdded, int attributesAdded)
{
    WrittenCounts counts { elementsAdded, attributesAdded };

    return countWrittenForm (tree, counts) && counts.elements <= maxElements && counts.attributes <= maxAttributes;
}

bool numberWithinReaderLimits (const juce::String& text)
{
    auto p = text.getCharPointer();
    return doubleWithinLimits (p);
}
} // namespace hf
