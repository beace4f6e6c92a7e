#include "ParameterText.h"

namespace hf
{
juce::String percentText (float value, int)
{
    return juce::String (juce::roundToInt (value * 100.0f)) + " %";
}

float percentFromText (const juce::String& text)
{
    return (float) text.getDoubleValue() / 100.0f;
}

juce::String levelText (float decibels, int)
{
    if (decibels <= silentLevelDecibels)
        return "-inf dB";

    return juce::String (decibels, 1) + " dB";
}
} // namespace hf
