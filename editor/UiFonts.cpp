#include "UiFonts.h"

namespace hf
{
juce::Font baseUiFont (float height, int styleFlags)
{
    return juce::Font (juce::FontOptions ("Segoe UI", juce::jmax (11.5f, height), styleFlags));
}

juce::Font uiFont (float height, int styleFlags)
{
    return baseUiFont (height, styleFlags).withExtraKerningFactor (uiKerning);
}
} // namespace hf
