#include "SoundBank.h"

#include "BinaryData.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace hf
{
namespace
{
struct EmbeddedSound
{
    const char* data;
    int size;
};

const std::array<EmbeddedSound, SoundBank::numSounds> embeddedSounds {{
    { BinaryData::musik_mp3, BinaryData::musik_mp3Size },
    { BinaryData::gulp_mp3, BinaryData::gulp_mp3Size },
    { BinaryData::applaus_mp3, BinaryData::applaus_mp3Size },
    { BinaryData::glasbruch_mp3, BinaryData::glasbruch_mp3Size },
}};

struct SharedBankHolder
{
    juce::SpinLock lock;
    std::weak_ptr<SoundBank> bank;
};
} // namespace

void decodeSound (juce::AudioFormatManager& formats, const void* data, size_t size,
                  juce::AudioBuffer<float>& sound, double& sampleRate)
{
    // The stream reads the bytes in place; the reader takes it over.
    auto stream = std::make_unique<juce::MemoryInputStream> (data, size, false);
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (std::move (stream)));

    if (reader == nullptr || reader->lengthInSamples <= 0)
        return;

    const auto length = (int) reader->lengthInSamples;
    sound.setSize (2, length, false, false, false);

    const auto useRightChannel = reader->numChannels > 1;
    reader->read (&sound, 0, length, 0, true, useRightChannel);

    if (! useRightChannel)
        sound.copyFrom (1, 0, sound, 0, 0, length);

    sampleRate = reader->sampleRate;
}

SoundBank::SoundBank()
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    for (size_t i = 0; i < embeddedSounds.size(); ++i)
        decodeSound (formats, embeddedSounds[i].data, (size_t) embeddedSounds[i].size, sounds[i], sampleRates[i]);
}

std::shared_ptr<SoundBank> getSharedSoundBank()
{
    static SharedBankHolder holder;

    // Held for the whole decode, so a second processor built at the same time waits for the
    // first one's bank instead of decoding its own.
    const juce::SpinLock::ScopedLockType scope (holder.lock);

    if (auto existing = holder.bank.lock())
        return existing;

    std::shared_ptr<SoundBank> fresh (new SoundBank());
    holder.bank = fresh;
    return fresh;
}
} // namespace hf
