// The processor's editor lives with the editor, so that the core builds without it.

#include "HumpenflugEditor.h"

juce::AudioProcessorEditor* HumpenflugProcessor::createEditor()
{
    return new HumpenflugEditor (*this);
}
