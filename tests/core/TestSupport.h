#pragma once

#include "core/HumpenflugProcessor.h"
#include "core/ParameterIds.h"

#include "CraftedStates.h"
#include "JuceTestEnvironment.h"

#include <gtest/gtest.h>

// The parameter ids, short for the tests' tables of cases.
namespace ids = hf::parameterIds;

namespace hftest
{
inline juce::RangedAudioParameter& parameter (HumpenflugProcessor& p, const char* id)
{
    auto* param = p.valueTreeState.getParameter (id);
    jassert (param != nullptr);
    return *param;
}

// Sets a parameter the way a host or a knob does, in its own units.
inline void setPlain (HumpenflugProcessor& p, const char* id, float value)
{
    auto& param = parameter (p, id);
    param.setValueNotifyingHost (param.convertTo0to1 (value));
}

inline float plain (HumpenflugProcessor& p, const char* id)
{
    return p.valueTreeState.getRawParameterValue (id)->load();
}

// One block as a host would run it, from a buffer full of garbage.
inline juce::AudioBuffer<float> process (HumpenflugProcessor& p, int numSamples, int numChannels = 2)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int ch = 0; ch < numChannels; ++ch)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 0.75f, numSamples);

    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
    return buffer;
}

inline juce::MemoryBlock save (HumpenflugProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

inline void restore (HumpenflugProcessor& p, const juce::MemoryBlock& block)
{
    p.setStateInformation (block.getData(), (int) block.getSize());
}

// The XML text of a saved blob: everything between the 8-byte header and the final zero.
inline std::string xmlTextOf (const juce::MemoryBlock& blob)
{
    return std::string (static_cast<const char*> (blob.getData()) + 8, blob.getSize() - 9);
}

// A blob in the saved layout around any text, so restores can be fed hand-written documents.
inline juce::MemoryBlock blobAround (const std::string& xmlText)
{
    const auto blob = crafted::blobAround (xmlText);
    return { blob.data(), blob.size() };
}
inline juce::MemoryBlock withLengthField (juce::MemoryBlock blob, std::uint32_t length)
{
    auto* bytes = static_cast<std::uint8_t*> (blob.getData());
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = (std::uint8_t) (length >> (8 * i));
    return blob;
}

// Holds the shared sound bank for a whole test, so the processors a test makes one after the
// other decode it once and not each time.
class CoreTest : public ::testing::Test
{
protected:
    std::shared_ptr<hf::SoundBank> keptBank = hf::getSharedSoundBank();
};
} // namespace hftest
