// The event queue's writing side. Writers (message thread) take eventLock for one slot; the
// audio thread reads in processBlock without any lock.

#include "HumpenflugProcessor.h"

void HumpenflugProcessor::pushEvent (const AudioEvent& event)
{
    const juce::ScopedLock scope (eventLock);
    const auto write = eventFifo.write (1);

    if (write.blockSize1 == 1)
        eventSlots[(size_t) write.startIndex1] = event;
}

void HumpenflugProcessor::setMusic (bool on, float gain)
{
    pushEvent ({ on ? AudioEvent::musicOn : AudioEvent::musicOff, 0, juce::jlimit (0.0f, 1.0f, gain) });
}

void HumpenflugProcessor::playSound (int sound, float gain)
{
    // The music (index 0) only starts and stops through setMusic.
    if (sound < 1 || sound > 3)
        return;

    pushEvent ({ AudioEvent::playEffect, sound, juce::jlimit (0.0f, 1.0f, gain) });
}

int HumpenflugProcessor::soundIndexForKey (const juce::String& key)
{
    if (key == "gulp") return 1;
    if (key == "applaus") return 2;
    if (key == "glasbruch") return 3;
    if (key == "musik") return 0;
    return -1;
}
