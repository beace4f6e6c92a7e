#include "PageEventForwarding.h"

#include "EventTrace.h"

#include "core/HumpenflugProcessor.h"

namespace hf
{
void forwardSfxEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("sfx", payload);

    const auto vol = (double) payload["vol"];
    const auto key = payload["key"].toString();

    processor.playSound (HumpenflugProcessor::soundIndexForKey (key), (float) vol);
}

void forwardMusicEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("music", payload);

    const auto vol = (double) payload["vol"];
    const auto on = (bool) payload["on"];

    processor.setMusic (on, (float) vol);
}

void forwardStateEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("state", payload);

    processor.setGameState (payload["json"].toString());
}
} // namespace hf
