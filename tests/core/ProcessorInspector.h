#pragma once

#include "core/HumpenflugProcessor.h"

#include <vector>

// The tests' one window into the processor's private members (declared friend there).
struct HumpenflugProcessorInspector
{
    static std::shared_ptr<hf::SoundBank> bank (const HumpenflugProcessor& p) { return p.soundBank; }

    // Swaps the bank before the first preparation, to resample a sound of known content.
    static void useBank (HumpenflugProcessor& p, std::shared_ptr<hf::SoundBank> bank) { p.soundBank = std::move (bank); }

    static juce::AudioBuffer<float>& resampled (HumpenflugProcessor& p, int index)
    {
        return p.resampledSounds[(size_t) index];
    }

    static const HumpenflugProcessor::Voice& voice (const HumpenflugProcessor& p, int slot)
    {
        return p.voices[(size_t) slot];
    }

    static float musicTarget (const HumpenflugProcessor& p) { return p.musicTarget; }
    static int pendingCount (const HumpenflugProcessor& p) { return p.eventFifo.getNumReady(); }

    // The waiting events in push order, left in the queue.
    static std::vector<AudioEvent> pendingEvents (const HumpenflugProcessor& p)
    {
        int start1, size1, start2, size2;
        p.eventFifo.prepareToRead (p.eventFifo.getNumReady(), start1, size1, start2, size2);

        std::vector<AudioEvent> events;
        for (int i = 0; i < size1; ++i) events.push_back (p.eventSlots[(size_t) (start1 + i)]);
        for (int i = 0; i < size2; ++i) events.push_back (p.eventSlots[(size_t) (start2 + i)]);
        return events;
    }
};
