#include "SoundBank.h"

#include "BinaryData.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstring>

namespace hf
{
namespace
{
// The compiled-in bytes of an asset, found by the file name it was built from.
const char* embeddedFile (const char* fileName, int& size)
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        if (std::strcmp (BinaryData::originalFilenames[i], fileName) == 0)
            return BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);

    size = 0;
    return nullptr;
}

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

    for (const auto& entry : soundTable)
    {
        int size = 0;
        const auto* data = embeddedFile (entry.fileName, size);
        const auto index = (size_t) entry.index;

        // A file missing from the build leaves its sound empty, like one that does not decode.
        if (data != nullptr)
            decodeSound (formats, data, (size_t) size, sounds[index], sampleRates[index]);
    }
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
