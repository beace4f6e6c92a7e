// The audio side: resampling at preparation, and the mix of music and effect voices per block.

#include "HumpenflugProcessor.h"

#include "ParallelResampler.h"
#include "ParameterText.h"
#include "StereoOut.h"

namespace
{
constexpr double levelRampSeconds = 0.05;
constexpr double musicFadeSeconds = 0.4;
constexpr int maxRampedBlock = 2048;

float levelGain (float decibels)
{
    return juce::Decibels::decibelsToGain (decibels, hf::silentLevelDecibels);
}
} // namespace

void HumpenflugProcessor::prepareToPlay (double sampleRate, int)
{
    resampleSounds (sampleRate);

    sfxGain.reset (sampleRate, levelRampSeconds);
    musicGain.reset (sampleRate, levelRampSeconds);
    outputGain.reset (sampleRate, levelRampSeconds);
    musicFade.reset (sampleRate, musicFadeSeconds);

    musicFade.setCurrentAndTargetValue (musicTarget);
    sfxGain.setCurrentAndTargetValue (geraeuscheValue->load());
    musicGain.setCurrentAndTargetValue (musikValue->load());
    outputGain.setCurrentAndTargetValue (levelGain (pegelValue->load()));
}

void HumpenflugProcessor::resampleSounds (double sampleRate)
{
    if (juce::approximatelyEqual (sampleRate, preparedRate))
        return;

    musicPosition = 0.0;
    for (auto& voice : voices)
        voice.active = false;

    std::vector<hf::ResampleJob> jobs;

    for (size_t i = 0; i < resampledSounds.size(); ++i)
    {
        const auto& source = soundBank->sounds[i];
        auto& target = resampledSounds[i];
        const auto inputLength = source.getNumSamples();

        if (inputLength == 0)
        {
            target.setSize (2, 0);
            continue;
        }

        const auto ratio = soundBank->sampleRates[i] / sampleRate;
        const auto outputLength = (int) std::ceil (inputLength / ratio);

        if (target.getNumChannels() != 2 || target.getNumSamples() != outputLength)
            target.setSize (2, outputLength);

        jobs.push_back ({ { source.getReadPointer (0), source.getReadPointer (1) }, inputLength,
                          { target.getWritePointer (0), target.getWritePointer (1) }, outputLength, ratio });
    }

    // The same output as one windowed-sinc interpolator per channel, on every core we may use.
    hf::resampleInParallel (jobs, hf::usableCores());

    preparedRate = sampleRate;
}

void HumpenflugProcessor::handleEvent (int index)
{
    const auto& event = eventSlots[(size_t) index];

    if (event.type == AudioEvent::musicOn)
    {
        musicTarget = event.gain;
    }
    else if (event.type == AudioEvent::musicOff)
    {
        musicTarget = 0.0f;
    }
    else if (event.type == AudioEvent::playEffect)
    {
        // A free voice if there is one, otherwise the one that has played longest.
        auto* chosen = &voices.front();

        for (auto& voice : voices)
        {
            if (! voice.active)
            {
                chosen = &voice;
                break;
            }

            if (voice.position > chosen->position)
                chosen = &voice;
        }

        *chosen = { event.sound, 0.0, event.gain, true };
    }
}

void HumpenflugProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const juce::ScopedNoDenormals noDenormals;
    midiMessages.clear();
    buffer.clear();

    {
        const auto pending = eventFifo.getNumReady();
        const auto read = eventFifo.read (pending);
        read.forEach ([this] (int index) { handleEvent (index); });
    }

    musicFade.setTargetValue (musicTarget);
    sfxGain.setTargetValue (geraeuscheValue->load());
    musicGain.setTargetValue (musikValue->load());
    outputGain.setTargetValue (levelGain (pegelValue->load()));

    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = juce::jmin (buffer.getNumChannels(), 2);

    if (numChannels == 0)
        return;

    const StereoOut out { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };

    const auto& music = resampledSounds[(size_t) hf::musicSound];
    const auto musicLength = music.getNumSamples();

    if (musicLength > 0 && (musicFade.isSmoothing() || musicFade.getTargetValue() > 0.0f))
    {
        const auto* musicLeft = music.getReadPointer (0);
        const auto* musicRight = music.getReadPointer (1);
        auto position = (int) musicPosition;

        for (int i = 0; i < numSamples; ++i)
        {
            const auto fade = musicFade.getNextValue();
            const auto gain = musicGain.getNextValue() * fade;
            out.addStereo (i, gain * musicLeft[position], gain * musicRight[position]);

            if (++position == musicLength)
                position = 0;
        }

        musicPosition = position;
    }
    else
    {
        musicFade.skip (numSamples);
        musicGain.skip (numSamples);
    }

    // One effects level per sample, shared by all voices; blocks too long for the table get
    // the level reached at their end.
    float sfxLevels[maxRampedBlock];
    const auto rampEffects = numSamples <= maxRampedBlock;

    if (rampEffects)
        for (int i = 0; i < numSamples; ++i)
            sfxLevels[i] = sfxGain.getNextValue();
    else
        sfxGain.skip (numSamples);

    const auto blockLevel = sfxGain.getCurrentValue();

    for (auto& voice : voices)
    {
        if (! voice.active)
            continue;

        const auto& sound = resampledSounds[(size_t) voice.sound];
        const auto position = (int) voice.position;
        const auto length = sound.getNumSamples();
        const auto count = juce::jmin (length - position, numSamples);

        if (count > 0)
        {
            const auto* soundLeft = sound.getReadPointer (0, position);
            const auto* soundRight = sound.getReadPointer (1, position);

            for (int i = 0; i < count; ++i)
            {
                const auto gain = (rampEffects ? sfxLevels[i] : blockLevel) * voice.gain;
                out.addStereo (i, gain * soundLeft[i], gain * soundRight[i]);
            }
        }

        voice.position = position + juce::jmax (count, 0);

        if (voice.position >= length)
            voice.active = false;
    }

    auto* left = buffer.getWritePointer (0);
    auto* right = out.right;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto gain = outputGain.getNextValue();
        left[i] *= gain;

        if (right != nullptr)
            right[i] *= gain;
    }
}
