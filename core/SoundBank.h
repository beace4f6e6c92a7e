#pragma once

#include "SoundTable.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <memory>

namespace juce
{
class AudioFormatManager;
}

namespace hf
{
// The compiled-in sounds of the sound table, decoded once and shared read-only by every
// processor of the process, indexed like the table.
class SoundBank
{
public:
    static constexpr int numSounds = hf::numSounds;

    SoundBank();

    // Each sound is either empty (no channels, rate 0) or 2 channels at a positive rate.
    std::array<juce::AudioBuffer<float>, numSounds> sounds;
    std::array<double, numSounds> sampleRates {};

private:
    JUCE_DECLARE_NON_COPYABLE (SoundBank)
};

// Decodes one compressed sound held in memory (read in place) into 2 channels, a one-channel
// file copied to both. Leaves sound and sampleRate untouched when no format can read it.
void decodeSound (juce::AudioFormatManager& formats, const void* data, size_t size,
                  juce::AudioBuffer<float>& sound, double& sampleRate);

// The bank shared by all processors alive at the same time: the first caller decodes it, the
// last owner to let go frees it, and a later caller decodes it afresh.
std::shared_ptr<SoundBank> getSharedSoundBank();
} // namespace hf
