#pragma once

#include <juce_core/juce_core.h>

#include <random>
#include <vector>

// Generators of bad and odd input for the state restore and the game-state filter. All of them
// draw from one seeded engine, so a failing case can be reproduced from the seed and its index.
namespace fuzz
{
using Engine = std::mt19937_64;

int between (Engine& engine, int low, int high);   // inclusive
bool chance (Engine& engine, double probability);

template <typename T, size_t N>
const T& pick (Engine& engine, const T (&items)[N])
{
    return items[(size_t) between (engine, 0, (int) N - 1)];
}

// Game-state texts: page-like objects with odd values, random JSON, deep nesting, huge numbers,
// odd escapes, mutated and truncated texts, invalid UTF-8.
juce::String randomGameStateText (Engine& engine);

// Deeply nested arrays and objects, closed or not.
juce::String nestedJson (Engine& engine, int depth);

// An XML document text of the plug-in state, valid-looking or broken, with odd attributes.
juce::String randomStateXml (Engine& engine);

// A state blob: one of the seeds mutated (bytes flipped, cut, extended, length field changed,
// body replaced), a fresh random XML document in the blob's framing, or random bytes.
juce::MemoryBlock randomStateBlob (Engine& engine, const std::vector<juce::MemoryBlock>& seeds);

// Text escaped for a double-quoted XML attribute, as the framework's writer escapes it.
juce::String xmlEscaped (const juce::String& text);

// The blob framing the framework writes around an XML text: magic, length, text, zero byte.
juce::MemoryBlock frameXml (const juce::String& xmlText);
} // namespace fuzz
