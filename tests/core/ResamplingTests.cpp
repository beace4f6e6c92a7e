// The fast conversion at preparation gives what one windowed-sinc interpolator per channel
// gives, sample for sample, whatever the rate, length, piece boundaries or number of threads.

#include "ProcessorInspector.h"
#include "ReferenceResampler.h"
#include "TestSupport.h"

#include "core/ParallelResampler.h"

#include <cmath>
#include <thread>

using Inspector = HumpenflugProcessorInspector;
using hftest::referenceResample;
using hftest::sameSamples;

namespace
{
juce::AudioBuffer<float> resampleAlone (const juce::AudioBuffer<float>& source, double ratio, int outputLength, int threads,
                                        hf::Instructions instructions = hf::Instructions::best)
{
    juce::AudioBuffer<float> out (2, outputLength);
    out.clear();
    hf::resampleInParallel ({ { { source.getReadPointer (0), source.getReadPointer (1) }, source.getNumSamples(),
                                { out.getWritePointer (0), out.getWritePointer (1) }, outputLength, ratio } },
                            threads, instructions);
    return out;
}
} // namespace

TEST (ParallelResampler, MatchesTheInterpolatorAtEveryLengthAndRatio)
{
    struct Case
    {
        const char* name;
        int inputLength;
        double ratio;
        int threads;
    };

    const Case cases[] {
        { "one sample, up", 1, 44100.0 / 48000.0, 1 },
        { "shorter than the interpolator's memory, down", 150, 48000.0 / 22050.0, 3 },
        { "pieces of one thread, up to 96 kHz", 30000, 44100.0 / 96000.0, 1 },
        { "pieces over threads, down", 30000, 48000.0 / 44100.0, 4 },
        { "same rate: whole-sample positions", 20000, 1.0, 4 },
        { "positions just short of a whole sample", 20000, 1.0 - 1.0e-9, 4 },
        { "positions just past a whole sample", 20000, 1.0 + 1.0e-9, 4 },
        { "to 192 kHz", 9000, 48000.0 / 192000.0, 2 },
        { "more threads than pieces", 5000, 44100.0 / 48000.0, 64 },
    };

    for (const auto& c : cases)
    {
        const auto source = hftest::noise (c.inputLength, c.inputLength);
        const auto outputLength = (int) std::ceil (c.inputLength / c.ratio);
        const auto expected = referenceResample (source, c.ratio, outputLength);

        for (const auto instructions : { hf::Instructions::best, hf::Instructions::portable })
            EXPECT_TRUE (sameSamples (expected, resampleAlone (source, c.ratio, outputLength, c.threads, instructions)))
                << c.name << (instructions == hf::Instructions::best ? "" : ", portable code");
    }
}

TEST (ParallelResampler, OutputPastTheInputFadesToExactSilence)
{
    // Asked for more than the input lasts, the interpolator reads silence: its tail runs out
    // 200 input samples after the end and stays exactly zero.
    const auto source = hftest::noise (1000, 7);
    const auto ratio = 48000.0 / 44100.0;
    const auto out = resampleAlone (source, ratio, 2000, 2);

    EXPECT_TRUE (sameSamples (referenceResample (source, ratio, 2000), out));
    EXPECT_NE (out.getSample (0, 1000), 0.0f);
    EXPECT_EQ (out.getMagnitude (1200, 800), 0.0f);
}

TEST (ParallelResampler, UsesAtLeastOneCore)
{
    EXPECT_GE (hf::usableCores(), 1);
    EXPECT_LE (hf::usableCores(), (int) std::max (std::thread::hardware_concurrency(), 1u));
}

//==============================================================================
// The real sounds, through the processor, at the common rates and two odd ones.
class RealSoundsResampled : public hftest::CoreTest,
                            public ::testing::WithParamInterface<double>
{
};

TEST_P (RealSoundsResampled, EqualTheInterpolatorSampleForSample)
{
    const auto rate = GetParam();
    HumpenflugProcessor p;
    p.prepareToPlay (rate, 512);

    const auto bank = Inspector::bank (p);

    for (int i = 0; i < hf::SoundBank::numSounds; ++i)
    {
        const auto& source = bank->sounds[(size_t) i];
        ASSERT_GT (source.getNumSamples(), 0) << "sound " << i;

        const auto ratio = bank->sampleRates[(size_t) i] / rate;
        const auto length = (int) std::ceil (source.getNumSamples() / ratio);

        EXPECT_TRUE (sameSamples (referenceResample (source, ratio, length), Inspector::resampled (p, i))) << "sound " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, RealSoundsResampled, ::testing::Values (44100.0, 48000.0, 96000.0, 22050.0),
                          [] (const auto& rateInfo) { return std::to_string ((int) rateInfo.param); });
