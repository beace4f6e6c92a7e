#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace hftest
{
// Components, fonts and parameters expect a message manager, as in a real host.
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { juce.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};

inline void expectFont (const juce::Font& font, float height, int styleFlags)
{
    EXPECT_EQ (font.getTypefaceName(), "Segoe UI");
    EXPECT_FLOAT_EQ (font.getHeight(), height);
    EXPECT_EQ (font.getStyleFlags(), styleFlags);
}
} // namespace hftest
