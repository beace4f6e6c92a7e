#pragma once

#include <juce_graphics/juce_graphics.h>

// The two fonts every editor text is drawn in; nothing is drawn smaller than 11.5 px.
namespace hf
{
// Extra kerning shared by the UI fonts; fixed at zero.
inline constexpr float uiKerning = 0.0f;

juce::Font baseUiFont (float height, int styleFlags);
juce::Font uiFont (float height, int styleFlags);
} // namespace hf
