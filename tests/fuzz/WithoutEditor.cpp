// The bad-input builds link the core without the editor; nothing in them opens one.

#include "core/HumpenflugProcessor.h"

juce::AudioProcessorEditor* HumpenflugProcessor::createEditor()
{
    return nullptr;
}
