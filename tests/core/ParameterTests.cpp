// The processor's shell: parameters and their texts, fixed answers to the host, bus layouts.

#include "TestSupport.h"

#include "core/ParameterText.h"

using hftest::parameter;
using hftest::plain;
using hftest::setPlain;

using Parameters = hftest::CoreTest;
using Processor = hftest::CoreTest;

namespace
{
struct ValueText
{
    float value;
    const char* text;
};

struct TextValue
{
    const char* text;
    float value;
};
} // namespace

TEST (ParameterText, PercentRoundsHalfwayToEvenAndIgnoresLength)
{
    const ValueText cases[] = {
        { 1.0f, "100 %" }, { 0.5f, "50 %" },  { 0.125f, "12 %" }, { 0.375f, "38 %" },
        { 0.0f, "0 %" },   { 0.005f, "0 %" }, { 0.999f, "100 %" }, { 0.254f, "25 %" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (hf::percentText (c.value, 1024), c.text) << c.value;
        EXPECT_EQ (hf::percentText (c.value, 2), c.text) << "never shortened: " << c.value;
    }
}

TEST (ParameterText, PercentFromTextReadsTheLeadingNumber)
{
    const TextValue cases[] = {
        { "50 %", 0.5f }, { "50", 0.5f },  { "50abc", 0.5f }, { "75", 0.75f },  { "  25 %", 0.25f },
        { "150", 1.5f },  { "-20", -0.2f }, { "", 0.0f },      { "abc", 0.0f }, { "% 50", 0.0f },
    };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (hf::percentFromText (c.text), c.value) << '"' << c.text << '"';
}

TEST (ParameterText, LevelShowsOneDecimalAndSilenceAsMinusInfinity)
{
    const ValueText cases[] = {
        { -48.0f, "-inf dB" }, { -47.95f, "-inf dB" }, { -47.9f, "-47.9 dB" }, { -12.3f, "-12.3 dB" },
        { 0.0f, "0.0 dB" },    { 6.0f, "6.0 dB" },     { 3.25f, "3.2 dB" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (hf::levelText (c.value, 1024), c.text) << c.value;
        EXPECT_EQ (hf::levelText (c.value, 3), c.text) << "never shortened: " << c.value;
    }
}

TEST_F (Parameters, ThreeInOrderWithTheirRangesAndDefaults)
{
    HumpenflugProcessor p;
    const auto& params = p.getParameters();
    ASSERT_EQ (params.size(), 3);

    struct Expected
    {
        const char* id;
        const char* name;
        float start, end, interval, defaultValue;
        const char* label;
        const char* text;
    };

    // The ids spelt out: hosts save sessions and automation under exactly these.
    const Expected expected[] = {
        { "musik", "Musik", 0.0f, 1.0f, 0.0f, 1.0f, "", "100 %" },
        { "geraeusche", "Geraeusche", 0.0f, 1.0f, 0.0f, 1.0f, "", "100 %" },
        { "pegel", "Pegel", -48.0f, 6.0f, 0.1f, 0.0f, "dB", "0.0 dB" },
    };

    for (int i = 0; i < 3; ++i)
    {
        const auto& e = expected[i];
        auto* param = dynamic_cast<juce::AudioParameterFloat*> (params[i]);
        ASSERT_NE (param, nullptr);

        EXPECT_EQ (param->getParameterID(), e.id);
        EXPECT_EQ (param->getName (100), e.name);
        EXPECT_EQ (param->getLabel(), e.label);
        EXPECT_EQ (param->getVersionHint(), 1);
        EXPECT_TRUE (param->isAutomatable());
        EXPECT_FLOAT_EQ (param->range.start, e.start);
        EXPECT_FLOAT_EQ (param->range.end, e.end);
        EXPECT_FLOAT_EQ (param->range.interval, e.interval);
        EXPECT_FLOAT_EQ (param->range.skew, 1.0f);
        EXPECT_FLOAT_EQ (param->get(), e.defaultValue);
        EXPECT_FLOAT_EQ (param->convertFrom0to1 (params[i]->getDefaultValue()), e.defaultValue);
        EXPECT_EQ (param->getCurrentValueAsText(), e.text) << e.id;
    }
}

TEST_F (Parameters, TextsTurnIntoClampedValues)
{
    struct Case
    {
        const char* id;
        const char* text;
        float plainValue;
    };

    const Case cases[] = {
        { ids::musik, "50 %", 0.5f },       { ids::musik, "50", 0.5f },  { ids::musik, "50abc", 0.5f },
        { ids::musik, "150", 1.0f },        { ids::musik, "", 0.0f },    { ids::geraeusche, "-30", 0.0f },
        { ids::geraeusche, "37.5 %", 0.375f },
        { ids::pegel, "-12 dB", -12.0f },   { ids::pegel, "-12.34", -12.3f }, { ids::pegel, "abc", 0.0f },
        { ids::pegel, "20 dB", 6.0f },      { ids::pegel, "-100", -48.0f },
    };

    HumpenflugProcessor p;

    for (const auto& c : cases)
    {
        auto& param = parameter (p, c.id);
        param.setValueNotifyingHost (param.getValueForText (c.text));
        EXPECT_NEAR (plain (p, c.id), c.plainValue, 1.0e-5f) << c.id << " \"" << c.text << '"';
    }
}

TEST_F (Parameters, ShownTextsFollowTheValue)
{
    struct Case
    {
        const char* id;
        float plainValue;
        const char* text;
    };

    const Case cases[] = {
        { ids::musik, 0.125f, "12 %" },  { ids::musik, 0.375f, "38 %" },   { ids::musik, 0.005f, "0 %" },
        { ids::geraeusche, 0.0f, "0 %" }, { ids::pegel, -48.0f, "-inf dB" }, { ids::pegel, -47.9f, "-47.9 dB" },
        { ids::pegel, 6.0f, "6.0 dB" },   { ids::pegel, -6.04f, "-6.0 dB" },
    };

    HumpenflugProcessor p;

    for (const auto& c : cases)
    {
        setPlain (p, c.id, c.plainValue);
        EXPECT_EQ (parameter (p, c.id).getCurrentValueAsText(), c.text) << c.id << ' ' << c.plainValue;
    }
}

TEST_F (Parameters, ShownTextsReadBackAsTheSameValue)
{
    struct Grid
    {
        const char* id;
        float start, step;
        int steps;
    };

    HumpenflugProcessor p;

    for (const auto& g : { Grid { ids::musik, 0.0f, 0.01f, 100 }, Grid { ids::geraeusche, 0.0f, 0.01f, 100 },
                           Grid { ids::pegel, -48.0f, 0.1f, 540 } })
    {
        auto& param = parameter (p, g.id);

        for (int k = 0; k <= g.steps; ++k)
        {
            const auto value = g.start + g.step * (float) k;
            const auto text = param.getText (param.convertTo0to1 (value), 1024);
            param.setValueNotifyingHost (param.getValueForText (text));
            ASSERT_NEAR (plain (p, g.id), value, 1.0e-4f) << g.id << " \"" << text << '"';
        }
    }
}

TEST_F (Processor, FixedAnswersToTheHost)
{
    HumpenflugProcessor p;

    EXPECT_EQ (p.getName(), "Humpenflug");
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);

    p.setCurrentProgram (3);
    p.changeProgramName (0, "Neu");
    EXPECT_EQ (p.getCurrentProgram(), 0);

    for (const auto index : { -1, 0, 1, 42 })
        EXPECT_EQ (p.getProgramName (index), juce::String()) << index;
}

TEST_F (Processor, OneOutputBusAusgangStereoByDefaultAndNoInput)
{
    HumpenflugProcessor p;

    EXPECT_EQ (p.getBusCount (true), 0);
    ASSERT_EQ (p.getBusCount (false), 1);

    const auto* bus = p.getBus (false, 0);
    EXPECT_EQ (bus->getName(), "Ausgang");
    EXPECT_TRUE (bus->isEnabledByDefault());
    EXPECT_EQ (bus->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);
}

TEST_F (Processor, AcceptsStereoOrMonoOutputWhateverTheInput)
{
    using Set = juce::AudioChannelSet;

    struct Case
    {
        const char* name;
        juce::Array<Set> inputs, outputs;
        bool supported;
    };

    const Case cases[] = {
        { "stereo", {}, { Set::stereo() }, true },
        { "mono", {}, { Set::mono() }, true },
        { "stereo with a mono input", { Set::mono() }, { Set::stereo() }, true },
        { "mono with a 5.1 input", { Set::create5point1() }, { Set::mono() }, true },
        { "mono with a disabled input", { Set::disabled() }, { Set::mono() }, true },
        { "stereo then another bus", {}, { Set::stereo(), Set::create5point1() }, true },
        { "5.1", {}, { Set::create5point1() }, false },
        { "two discrete channels", {}, { Set::discreteChannels (2) }, false },
        { "disabled output", {}, { Set::disabled() }, false },
        { "no output bus", { Set::stereo() }, {}, false },
        { "nothing at all", {}, {}, false },
    };

    HumpenflugProcessor p;

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses = c.inputs;
        layout.outputBuses = c.outputs;
        EXPECT_EQ (p.isBusesLayoutSupported (layout), c.supported) << c.name;
    }
}

TEST_F (Processor, HostCanSwitchTheOutputToMonoAndBack)
{
    HumpenflugProcessor p;

    ASSERT_TRUE (p.setChannelLayoutOfBus (false, 0, juce::AudioChannelSet::mono()));
    EXPECT_EQ (p.getTotalNumOutputChannels(), 1);

    EXPECT_FALSE (p.setChannelLayoutOfBus (false, 0, juce::AudioChannelSet::create5point1()));
    EXPECT_EQ (p.getTotalNumOutputChannels(), 1);

    ASSERT_TRUE (p.setChannelLayoutOfBus (false, 0, juce::AudioChannelSet::stereo()));
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);
}
