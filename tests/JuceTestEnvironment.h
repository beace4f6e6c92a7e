#pragma once

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <memory>

namespace hftest
{
// Components, fonts, parameters and the value tree expect a message manager, as in a real host.
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { juce.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};
} // namespace hftest
