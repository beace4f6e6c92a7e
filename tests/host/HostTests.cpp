// Loads the built VST3 bundle in a host of our own and checks what a DAW sees of it.

#include "HostedPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class HostTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    HostedPlugin host;

    std::unique_ptr<juce::AudioPluginInstance> plugin = host.createInstance();

    juce::AudioProcessorParameter& parameter (const juce::String& name)
    {
        auto* found = findParameter (*plugin, name);
        EXPECT_NE (found, nullptr) << name;
        return found != nullptr ? *found : dummy;
    }

private:
    juce::AudioParameterFloat dummy { juce::ParameterID { "dummy", 1 }, "dummy", 0.0f, 1.0f, 0.0f };
};

std::vector<juce::String> parameterNames (juce::AudioProcessor& processor)
{
    std::vector<juce::String> names;

    for (auto* parameter : processor.getParameters())
        names.push_back (parameter->getName (1024));

    return names;
}

// Normalised value of "pegel" (-48 .. 6 dB) for a level in dB.
float pegelNormalised (float decibels)
{
    return (decibels + 48.0f) / 54.0f;
}
} // namespace

TEST_F (HostTest, DescribesItselfAsTheTolvikSoftInstrument)
{
    const auto& description = host.description();

    EXPECT_EQ (description.name, "Humpenflug");
    EXPECT_EQ (description.manufacturerName, "Tolvik Soft");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_TRUE (description.category.contains ("Instrument")) << description.category;
    EXPECT_TRUE (description.category.contains ("Generator")) << description.category;
    EXPECT_TRUE (description.isInstrument);

    // Channel counts are only known once an instance exists.
    ASSERT_NE (plugin, nullptr);
    const auto instanceDescription = plugin->getPluginDescription();
    EXPECT_EQ (instanceDescription.name, "Humpenflug");
    EXPECT_EQ (instanceDescription.numInputChannels, 0);
    EXPECT_EQ (instanceDescription.numOutputChannels, 2);
}

TEST_F (HostTest, HasOneStereoOutputAndNoInputOrMidi)
{
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (plugin->getName(), "Humpenflug");
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Ausgang");
    EXPECT_EQ (plugin->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 0);
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
}

TEST_F (HostTest, OffersTheThreeLevelsAndTheWrappersBypassOnly)
{
    ASSERT_NE (plugin, nullptr);

    // No MIDI-CC parameters and no program parameter beside them.
    const std::vector<juce::String> expected { "Musik", "Geraeusche", "Pegel", "Bypass" };
    EXPECT_EQ (parameterNames (*plugin), expected);

    EXPECT_EQ (plugin->getBypassParameter(), findParameter (*plugin, "Bypass"));
    EXPECT_EQ (parameter ("Pegel").getLabel(), "dB");

    for (auto* level : { &parameter ("Musik"), &parameter ("Geraeusche"), &parameter ("Pegel") })
        EXPECT_TRUE (level->isAutomatable()) << level->getName (100);
}

TEST_F (HostTest, ShowsTheDefaultTexts)
{
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (parameter ("Musik").getCurrentValueAsText(), "100 %");
    EXPECT_EQ (parameter ("Geraeusche").getCurrentValueAsText(), "100 %");
    EXPECT_EQ (parameter ("Pegel").getCurrentValueAsText(), "0.0 dB");
}

TEST_F (HostTest, ShowsTheTextsOfValuesTheHostSets)
{
    ASSERT_NE (plugin, nullptr);

    struct Case { const char* name; float normalised; const char* text; };

    const Case cases[] {
        { "Musik", 0.125f, "12 %" },
        { "Musik", 0.375f, "38 %" },
        { "Musik", 0.0f, "0 %" },
        { "Geraeusche", 0.5f, "50 %" },
        { "Geraeusche", 1.0f, "100 %" },
        { "Pegel", pegelNormalised (-48.0f), "-inf dB" },
        { "Pegel", pegelNormalised (-47.9f), "-47.9 dB" },
        { "Pegel", pegelNormalised (-12.0f), "-12.0 dB" },
        { "Pegel", pegelNormalised (6.0f), "6.0 dB" },
    };

    for (const auto& c : cases)
    {
        auto& target = parameter (c.name);
        target.setValueNotifyingHost (c.normalised);
        EXPECT_EQ (target.getCurrentValueAsText(), c.text) << c.name << " at " << c.normalised;
    }
}

TEST_F (HostTest, ReadsValuesFromTexts)
{
    ASSERT_NE (plugin, nullptr);

    EXPECT_NEAR (parameter ("Musik").getValueForText ("50 %"), 0.5f, 1.0e-6f);
    EXPECT_NEAR (parameter ("Geraeusche").getValueForText ("75"), 0.75f, 1.0e-6f);
    EXPECT_NEAR (parameter ("Pegel").getValueForText ("-12 dB"), pegelNormalised (-12.0f), 1.0e-5f);
}

TEST_F (HostTest, ProcessesBlocksOfTheRightSizeWithoutNaN)
{
    ASSERT_NE (plugin, nullptr);

    constexpr int blockSize = 512;
    plugin->setPlayConfigDetails (0, 2, 48000.0, blockSize);
    plugin->prepareToPlay (48000.0, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    // Full blocks, short blocks and a level change on the way; nothing has asked for music yet.
    for (int block = 0; block < 200; ++block)
    {
        if (block == 100)
            parameter ("Pegel").setValueNotifyingHost (pegelNormalised (6.0f));

        const auto samples = block % 3 == 2 ? 1 + block % blockSize : blockSize;
        buffer.setSize (2, samples, false, false, true);

        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, samples);

        plugin->processBlock (buffer, midi);

        ASSERT_EQ (buffer.getNumChannels(), 2);
        ASSERT_EQ (buffer.getNumSamples(), samples);
        EXPECT_TRUE (midi.isEmpty());

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < samples; ++i)
                ASSERT_EQ (buffer.getSample (channel, i), 0.0f) << "block " << block << " channel " << channel << " sample " << i;
    }

    plugin->releaseResources();
}

TEST_F (HostTest, RestoresASavedStateIntoAFreshInstance)
{
    ASSERT_NE (plugin, nullptr);

    const std::pair<const char*, float> settings[] {
        { "Musik", 0.25f },
        { "Geraeusche", 0.75f },
        { "Pegel", pegelNormalised (-12.0f) },
    };

    for (const auto& [name, value] : settings)
        parameter (name).setValueNotifyingHost (value);

    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    ASSERT_GT (saved.getSize(), 0u);

    auto fresh = host.createInstance();
    ASSERT_NE (fresh, nullptr);

    for (const auto& [name, value] : settings)
        ASSERT_NE (findParameter (*fresh, name)->getValue(), value) << name << " already had the saved value";

    fresh->setStateInformation (saved.getData(), (int) saved.getSize());

    for (const auto& [name, value] : settings)
    {
        auto* restored = findParameter (*fresh, name);
        EXPECT_NEAR (restored->getValue(), value, 1.0e-6f) << name;
        EXPECT_EQ (restored->getCurrentValueAsText(), parameter (name).getCurrentValueAsText()) << name;
    }
}
