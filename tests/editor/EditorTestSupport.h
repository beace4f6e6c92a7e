#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "JuceTestEnvironment.h"

#include <gtest/gtest.h>

namespace hftest
{
inline void expectFont (const juce::Font& font, float height, int styleFlags)
{
    EXPECT_EQ (font.getTypefaceName(), "Segoe UI");
    EXPECT_FLOAT_EQ (font.getHeight(), height);
    EXPECT_EQ (font.getStyleFlags(), styleFlags);
}
} // namespace hftest
