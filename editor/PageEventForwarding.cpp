#include "PageEventForwarding.h"

#include "EventTrace.h"

#include "core/HumpenflugProcessor.h"
#include "core/state/ReaderLimits.h"

#include <cmath>

namespace hf
{
namespace
{
// The page's volume as a gain of 0..1. A number counts when it is finite; a text holds its
// leading decimal number, read only when the framework's reader can read it safely; a boolean
// counts as 1 or 0; anything else, and anything that reads as NaN or infinity, as silence.
// The bridge is an outside boundary: a NaN gain would make every rendered sample NaN.
float gainOf (const juce::var& vol)
{
    if (vol.isString() && ! numberWithinReaderLimits (vol.toString()))
        return 0.0f;

    const auto value = (double) vol;

    if (! std::isfinite (value))
        return 0.0f;

    // Clamped before the narrowing, which a double beyond the float range does not survive.
    return (float) juce::jlimit (0.0, 1.0, value);
}
} // namespace

void forwardSfxEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("sfx", payload);

    const auto gain = gainOf (payload["vol"]);
    const auto key = payload["key"].toString();

    processor.playSound (HumpenflugProcessor::soundIndexForKey (key), gain);
}

void forwardMusicEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("music", payload);

    const auto gain = gainOf (payload["vol"]);
    const auto on = (bool) payload["on"];

    processor.setMusic (on, gain);
}

void forwardStateEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("state", payload);

    processor.setGameState (payload["json"].toString());
}
} // namespace hf
