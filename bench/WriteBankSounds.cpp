// Writes the bank's four decoded sounds as 32-bit float WAV files, so an outside tool can be
// timed on exactly what the processor resamples.
//
//   humpenflug_write_bank_sounds OUTPUT_FOLDER

#include "core/SoundBank.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }

    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    const auto bank = hf::getSharedSoundBank();
    juce::WavAudioFormat wav;

    for (int i = 0; i < hf::SoundBank::numSounds; ++i)
    {
        const auto& sound = bank->sounds[(size_t) i];
        const auto file = folder.getChildFile ("sound" + juce::String (i) + ".wav");
        file.deleteFile();

        std::unique_ptr<juce::OutputStream> stream (file.createOutputStream());
        const auto options = juce::AudioFormatWriterOptions {}
                                 .withSampleRate (bank->sampleRates[(size_t) i])
                                 .withNumChannels (sound.getNumChannels())
                                 .withBitsPerSample (32)
                                 .withSampleFormat (juce::AudioFormatWriterOptions::SampleFormat::floatingPoint);
        auto writer = stream != nullptr ? wav.createWriterFor (stream, options) : nullptr;

        if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (sound, 0, sound.getNumSamples()))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return 1;
        }

        std::cout << file.getFullPathName() << "\n";
    }

    return 0;
}
