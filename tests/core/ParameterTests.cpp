#include "core/HumpenflugProcessor.h"

#include <gtest/gtest.h>

TEST (Processor, ReportsItsName)
{
    juce::ScopedJuceInitialiser_GUI juce;
    HumpenflugProcessor processor;
    EXPECT_EQ (processor.getName(), "Humpenflug");
}
