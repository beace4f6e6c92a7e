#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// Checks made before a restored or reported text reaches JUCE's XML, JSON and number readers,
// each refusing only what those readers cannot take:
// - both structure readers recurse once per nesting level, so a deeply nested text runs them
//   out of stack;
// - the XML reader expands a document type's entities endlessly when they refer to themselves;
// - the XML reader steps past the end of its text after a hexadecimal character reference cut
//   off by it;
// - the JSON reader gathers a number's integer part in a 64-bit integer and reads on past the
//   end after a trailing minus; the number reader gathers an exponent in an int;
// - the value tree allocates what a binary attribute declares before decoding it.
// The state and the page's text nest two levels deep, hold small numbers and declare no
// document type, so texts past these limits are refused like any other unreadable text.
namespace hf
{
constexpr int maxNestingDepth = 64;

// The XML text the framework reads from a state blob (after the 8-byte header, as many bytes as
// the length field declares and the blob holds), or an empty range when it reads none.
struct XmlTextRange
{
    const char* text = nullptr;
    size_t numBytes = 0;
};

XmlTextRange xmlTextOfStateBlob (const void* data, int sizeInBytes);

// True when no element of the XML text lies deeper than maxNestingDepth, no hexadecimal
// character reference is cut off by the end, and there is no document type declaration.
bool xmlWithinReaderLimits (const char* text, size_t numBytes);

// True when every attribute that the value tree reads as binary data (named "base64:...", its
// value the byte count, a dot and the encoded bytes) declares no more bytes than its encoded
// text carries: the tree allocates the declared count first, so a negative or huge one fails
// the allocation.
bool binaryAttributesWithinReaderLimits (const juce::XmlElement& element);

// True when the JSON text nests no deeper than maxNestingDepth and every number in it stays
// within what the reader's integers hold.
bool jsonWithinReaderLimits (const juce::String& text);

// True when the framework's number reader (juce::String::getDoubleValue) reads the text
// without overflowing its exponent.
bool numberWithinReaderLimits (const juce::String& text);
} // namespace hf
