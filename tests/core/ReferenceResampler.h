#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <cstring>

namespace hftest
{
// The straightforward conversion the fast one must reproduce: one freshly reset windowed-sinc
// interpolator per channel over the whole input, silence past its end.
inline juce::AudioBuffer<float> referenceResample (const juce::AudioBuffer<float>& source, double ratio, int outputLength)
{
    juce::AudioBuffer<float> out (2, outputLength);

    for (int channel = 0; channel < 2; ++channel)
    {
        juce::WindowedSincInterpolator interpolator;
        interpolator.process (ratio, source.getReadPointer (channel), out.getWritePointer (channel),
                              outputLength, source.getNumSamples(), 0);
    }

    return out;
}

// Equal bit for bit, or the first sample that differs.
inline ::testing::AssertionResult sameSamples (const juce::AudioBuffer<float>& expected, const juce::AudioBuffer<float>& actual)
{
    if (expected.getNumChannels() != actual.getNumChannels() || expected.getNumSamples() != actual.getNumSamples())
        return ::testing::AssertionFailure() << "size " << actual.getNumChannels() << " x " << actual.getNumSamples()
                                             << ", expected " << expected.getNumChannels() << " x " << expected.getNumSamples();

    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
        for (int i = 0; i < expected.getNumSamples(); ++i)
            if (std::memcmp (expected.getReadPointer (channel, i), actual.getReadPointer (channel, i), sizeof (float)) != 0)
                return ::testing::AssertionFailure() << "channel " << channel << " sample " << i << ": "
                                                     << actual.getSample (channel, i) << ", expected " << expected.getSample (channel, i);

    return ::testing::AssertionSuccess();
}

// Stereo noise, different on each side, the same for the same seed.
inline juce::AudioBuffer<float> noise (int length, int seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> sound (2, length);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < length; ++i)
            sound.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

    return sound;
}
} // namespace hftest
