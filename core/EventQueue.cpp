// The event queue's writing side. Writers (message thread) take eventLock for one slot; the
// audio thread reads in processBlock without any lock.

#include "HumpenflugProcessor.h"

#include <cmath>

// A NaN or infinite gain is refused, never queued: the renderer multiplies every sample of a
// voice or of the music by it. The builders check before they clamp, as jlimit lets NaN through
// and would turn infinity into full volume.
void HumpenflugProcessor::pushEvent (const AudioEvent& event)
{
    if (! std::isfinite (event.gain))
        return;

    const juce::ScopedLock scope (eventLock);
    const auto write = eventFifo.write (1);

    if (write.blockSize1 == 1)
        eventSlots[(size_t) write.startIndex1] = event;
}

void HumpenflugProcessor::setMusic (bool on, float gain)
{
    if (! std::isfinite (gain))
        return;

    pushEvent ({ on ? AudioEvent::musicOn : AudioEvent::musicOff, 0, juce::jlimit (0.0f, 1.0f, gain) });
}

void HumpenflugProcessor::playSound (int sound, float gain)
{
    // The music only starts and stops through setMusic.
    if (sound < 0 || sound >= hf::numSounds || sound == hf::musicSound || ! std::isfinite (gain))
        return;

    pushEvent ({ AudioEvent::playEffect, sound, juce::jlimit (0.0f, 1.0f, gain) });
}

int HumpenflugProcessor::soundIndexForKey (const juce::String& key)
{
    for (const auto& entry : hf::soundTable)
        if (key == entry.key)
            return entry.index;

    return -1;
}
