#pragma once

#include <juce_core/juce_core.h>

class HumpenflugProcessor;

// The page's three events, turned into queued sound requests and stored game state. Each is
// traced first; a missing payload property reads as 0, false or the empty text, and so does a
// volume that is no finite number.
namespace hf
{
void forwardSfxEvent (HumpenflugProcessor& processor, const juce::var& payload);
void forwardMusicEvent (HumpenflugProcessor& processor, const juce::var& payload);
void forwardStateEvent (HumpenflugProcessor& processor, const juce::var& payload);
} // namespace hf
