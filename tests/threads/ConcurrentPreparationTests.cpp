// Several processors prepared at the same moment on their own threads, all reading one shared
// bank, each resampling on helper threads of its own: every one ends with its own correct
// sounds, and under ThreadSanitizer without a data race.

#include "JuceTestEnvironment.h"
#include "core/ProcessorInspector.h"
#include "core/ReferenceResampler.h"

#include <cmath>
#include <map>
#include <thread>

using Inspector = HumpenflugProcessorInspector;

namespace
{
auto* const juceEnvironment = ::testing::AddGlobalTestEnvironment (new hftest::JuceEnvironment());

// Short sounds keep the run quick under the sanitizer; the music is still cut into many pieces.
std::shared_ptr<hf::SoundBank> smallBank()
{
    auto bank = std::make_shared<hf::SoundBank>();
    const int lengths[] { 48000, 9000, 20000, 5000 };

    for (size_t i = 0; i < bank->sounds.size(); ++i)
    {
        bank->sounds[i] = hftest::noise (lengths[i], (int) i + 1);
        bank->sampleRates[i] = i == 0 ? 48000.0 : 44100.0;
    }

    return bank;
}
} // namespace

TEST (ConcurrentPreparation, EveryProcessorGetsItsOwnCorrectSounds)
{
    const auto bank = smallBank();
    const double rates[] { 44100.0, 96000.0, 22050.0, 48000.0, 96000.0, 44100.0 };

    std::vector<std::unique_ptr<HumpenflugProcessor>> processors;
    for (size_t i = 0; i < std::size (rates); ++i)
    {
        processors.push_back (std::make_unique<HumpenflugProcessor>());
        Inspector::useBank (*processors.back(), bank);
    }

    {
        std::vector<std::thread> hosts;
        for (size_t i = 0; i < processors.size(); ++i)
            hosts.emplace_back ([&p = *processors[i], rate = rates[i]] { p.prepareToPlay (rate, 512); });

        for (auto& host : hosts)
            host.join();
    }

    std::map<std::pair<double, int>, juce::AudioBuffer<float>> expected;

    for (size_t i = 0; i < processors.size(); ++i)
    {
        for (int sound = 0; sound < hf::SoundBank::numSounds; ++sound)
        {
            const auto& source = bank->sounds[(size_t) sound];
            const auto ratio = bank->sampleRates[(size_t) sound] / rates[i];
            auto [reference, isNew] = expected.try_emplace ({ rates[i], sound });

            if (isNew)
                reference->second = hftest::referenceResample (source, ratio, (int) std::ceil (source.getNumSamples() / ratio));

            EXPECT_TRUE (hftest::sameSamples (reference->second, Inspector::resampled (*processors[i], sound)))
                << "processor " << i << " at " << rates[i] << " Hz, sound " << sound;
        }
    }
}
