#pragma once

#include <juce_core/juce_core.h>

namespace hf
{
// Text conversions of the three parameters; stateless, so any thread may call them.
juce::String percentText (float value, int maximumStringLength);
float percentFromText (const juce::String& text);
juce::String levelText (float decibels, int maximumStringLength);

// The "pegel" value at or below which the output is silent.
constexpr float silentLevelDecibels = -47.95f;
} // namespace hf
