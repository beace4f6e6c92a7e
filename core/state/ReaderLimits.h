#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <cstddef>

// Limits and checks for what a restored or reported text may ask of the framework's readers
// and of the value tree built from it (PlainXml.h and PlainJson.h check the texts' form):
// - both structure readers recurse once per nesting level, so nesting is bounded;
// - names become pooled identifiers, inserted one by one into a sorted global pool, and an
//   element's attributes are looked up one by one when it is saved, so their numbers are bounded;
// - each character reference in an attribute value grows the value by copying it whole, so the
//   references in one value are bounded;
// - the number reader gathers an exponent in an int;
// - the value tree allocates what a binary attribute declares before decoding it.
// A saved state has four elements and eight attributes, its game-state text one object of seven
// plain values: real states stay far inside these limits. Within them, restoring or refusing a
// blob takes time in proportion to its size.
//
// The limits hold for what the plug-in writes as much as for what it reads: a restore is only
// taken when the state it leaves saves within them (the save adds attributes and parameter
// children, and the writer escapes characters that came in plain), and a game-state text only
// when its written form does, so that every saved state restores again.
namespace hf
{
constexpr int maxNestingDepth = 64;          // XML elements (the document element is level 1), JSON arrays and objects
constexpr int maxElements = 1024;            // in one XML document
constexpr int maxAttributes = 1024;          // in one XML document
constexpr int maxReferencesPerValue = 256;   // entities and character references in one attribute value
constexpr int maxJsonValues = 1024;          // in one JSON text, arrays and objects included
constexpr int maxGameStateBytes = 16384;     // a game-state text in UTF-8; a real one has a few hundred

// The XML text the framework reads from a state blob (after the 8-byte header, as many bytes as
// the length field declares and the blob holds), or an empty range when it reads none.
struct XmlTextRange
{
    const char* text = nullptr;
    size_t numBytes = 0;
};

XmlTextRange xmlTextOfStateBlob (const void* data, int sizeInBytes);

// True when every attribute that the value tree reads as binary data (named "base64:...", its
// value the byte count, a dot and the encoded bytes) declares no more bytes than its encoded
// text carries: the tree allocates the declared count first, so a negative or huge one fails
// the allocation.
bool binaryAttributesWithinReaderLimits (const juce::XmlElement& element);

// True when no element of the tree carries two properties of one name, nor two that the save
// writes under one attribute name (binary data as "base64:" and its name): of two, the restore's
// checks read the first, the framework may read another, and the save keeps only the last. The
// save writes each property under the attribute name it was read from, so this also refuses an
// attribute named twice on one element, which XML forbids.
bool hasDistinctNames (const juce::ValueTree& tree);

// How many character references the framework's XML writer writes for an attribute value: one
// for each character outside the plain ASCII it writes as it is.
int referencesWhenWritten (const juce::String& value);

// True when the tree, written as XML after the save has added `elementsAdded` elements and
// `attributesAdded` attributes, stays within the element and attribute limits, and none of its
// text properties is written with more references than one value may hold.
bool savesWithinReaderLimits (const juce::ValueTree& tree, int elementsAdded, int attributesAdded);

// True when the framework's number reader (juce::String::getDoubleValue) reads the text
// without overflowing its exponent.
bool numberWithinReaderLimits (const juce::String& text);
} // namespace hf
