// Loads the built VST3 bundle in a host of our own and checks what a DAW sees of it.

#include "CraftedStates.h"
#include "HostedPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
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

// What a host keeps of the plug-in in a project: the component's state (the plug-in's own blob)
// in the hosting framework's wrapper.
juce::MemoryBlock hostStateAround (const std::string& componentState)
{
    juce::XmlElement state ("VST3PluginState");
    const juce::MemoryBlock component (componentState.data(), componentState.size());
    state.createNewChildElement ("IComponent")->addTextElement (component.toBase64Encoding());

    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (state, blob);
    return blob;
}

// The plug-in's own XML, taken out of a state the host saved.
std::unique_ptr<juce::XmlElement> pluginXmlIn (const juce::MemoryBlock& hostState)
{
    const auto host = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    juce::MemoryBlock component;

    if (host == nullptr || host->getChildByName ("IComponent") == nullptr
        || ! component.fromBase64Encoding (host->getChildByName ("IComponent")->getAllSubText()))
        return {};

    return juce::AudioProcessor::getXmlFromBinary (component.getData(), (int) component.getSize());
}

// The plug-in's own saved XML, taken out of what the host saves now.
std::unique_ptr<juce::XmlElement> savedPluginXml (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);
    return pluginXmlIn (hostState);
}

// What a host sees of a hosted instance after a restore: every parameter's value, the wrapper's
// own included, and the game-state text and editor width in the state it saves.
struct HostedState
{
    std::vector<float> values;
    juce::String game;
    int width = 0;
    juce::MemoryBlock saved;

    static HostedState of (juce::AudioPluginInstance& plugin)
    {
        HostedState state;

        for (auto* parameter : plugin.getParameters())
            state.values.push_back (parameter->getValue());

        plugin.getStateInformation (state.saved);

        if (const auto xml = pluginXmlIn (state.saved))
        {
            state.game = xml->getStringAttribute ("game");
            state.width = xml->getIntAttribute ("width");
        }

        return state;
    }

    // Values compare bit for bit, as the host reads them.
    bool operator== (const HostedState& other) const
    {
        return values.size() == other.values.size()
            && std::memcmp (values.data(), other.values.data(), values.size() * sizeof (float)) == 0
            && game == other.game && width == other.width && saved == other.saved;
    }
};

std::ostream& operator<< (std::ostream& out, const HostedState& state)
{
    out << std::setprecision (9) << "{ values";

    for (const auto value : state.values)
        out << " " << value;

    return out << ", width " << state.width << ", game " << state.game.toStdString() << " }";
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

TEST_F (HostTest, CraftedProjectStatesLeaveTheHostUpAndRefusedOnesChangeNothing)
{
    ASSERT_NE (plugin, nullptr);

    for (const auto& state : crafted::states())
    {
        // A state no row restores: width 1999, "Musik" at 0.7.
        const auto distinct = hostStateAround (crafted::blobAround (crafted::declaration + R"(<Humpenflug width="1999"/>)"));
        plugin->setStateInformation (distinct.getData(), (int) distinct.getSize());
        parameter ("Musik").setValueNotifyingHost (0.7f);
        const auto before = savedPluginXml (*plugin);
        ASSERT_NE (before, nullptr);

        const auto crafted = hostStateAround (crafted::blobAround (state.xmlText, state.lengthField));
        plugin->setStateInformation (crafted.getData(), (int) crafted.getSize());

        const auto after = savedPluginXml (*plugin);
        ASSERT_NE (after, nullptr) << state.kind;

        if (state.width == 0)
        {
            EXPECT_TRUE (after->isEquivalentTo (before.get(), false)) << state.kind << ": " << after->toString();
            EXPECT_EQ (parameter ("Musik").getValue(), 0.7f) << state.kind;
        }
        else
        {
            EXPECT_EQ (after->getIntAttribute ("width"), state.width) << state.kind;
        }
    }
}

TEST_F (HostTest, WhatACraftedProjectStateRestoresTheNextLoadRestoresTheSame)
{
    // A project saved after loading a crafted state, loaded again into a fresh instance: the
    // parameters, the game-state text, the width and the state the host saves are the same each
    // time, so nothing is lost at the second reopening.
    for (const auto& state : crafted::states())
    {
        const auto crafted = hostStateAround (crafted::blobAround (state.xmlText, state.lengthField));

        auto loaded = host.createInstance();
        ASSERT_NE (loaded, nullptr);
        loaded->setStateInformation (crafted.getData(), (int) crafted.getSize());
        const auto first = HostedState::of (*loaded);

        auto reloaded = host.createInstance();
        ASSERT_NE (reloaded, nullptr);
        reloaded->setStateInformation (first.saved.getData(), (int) first.saved.getSize());
        const auto second = HostedState::of (*reloaded);

        EXPECT_EQ (second, first) << state.kind;

        if (state.width != 0)
            EXPECT_EQ (second.width, state.width) << state.kind;
    }
}

TEST_F (HostTest, TheWrappersOwnPartOfAProjectStateIsReadSafely)
{
    ASSERT_NE (plugin, nullptr);

    // The framework's wrapper appends a private section to the plug-in's state: a zero, the
    // section, its size and a marker.
    const auto ours = crafted::blobAround (crafted::declaration + R"(<Humpenflug width="1234"/>)");
    const auto withSection = [&ours] (const juce::MemoryBlock& section, juce::uint64 declaredSize)
    {
        juce::MemoryOutputStream out;
        out.write (ours.data(), ours.size());
        out.writeInt64 (0);
        out.write (section.getData(), section.getSize());
        out.writeInt64 ((juce::int64) declaredSize);
        out << "JUCEPrivateData";
        return std::string (static_cast<const char*> (out.getData()), out.getDataSize());
    };

    juce::MemoryOutputStream deep, manyProperties;
    for (int i = 0; i < 200000; ++i)
    {
        deep.writeString ("JUCEPrivateData");
        deep.writeCompressedInt (0);   // properties
        deep.writeCompressedInt (1);   // children
    }
    manyProperties.writeString ("JUCEPrivateData");
    manyProperties.writeCompressedInt (0x7fffffff);

    struct Case { const char* kind; std::string componentState; };
    const Case cases[] {
        { "a section nested 200,000 levels deep", withSection (deep.getMemoryBlock(), deep.getDataSize()) },
        { "a section declaring more bytes than the state has", withSection ({}, 0x7fffffff00ULL) },
        { "a section declaring all bytes of the state", withSection ({}, ours.size() + 8) },
        { "a section declaring two billion properties", withSection (manyProperties.getMemoryBlock(), manyProperties.getDataSize()) },
    };

    for (const auto& c : cases)
    {
        const auto hostState = hostStateAround (c.componentState);
        plugin->setStateInformation (hostState.getData(), (int) hostState.getSize());

        const auto after = savedPluginXml (*plugin);
        ASSERT_NE (after, nullptr) << c.kind;
        EXPECT_EQ (after->getIntAttribute ("width"), 1234) << c.kind;
        EXPECT_EQ (parameter ("Bypass").getValue(), 0.0f) << c.kind;
    }

    // The section the wrapper writes still carries the bypass switch into a fresh instance.
    parameter ("Bypass").setValueNotifyingHost (1.0f);
    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);

    auto fresh = host.createInstance();
    ASSERT_NE (fresh, nullptr);
    fresh->setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (findParameter (*fresh, "Bypass")->getValue(), 1.0f);
}
