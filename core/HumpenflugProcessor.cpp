#include "HumpenflugProcessor.h"

#include "ParameterIds.h"
#include "ParameterText.h"

HumpenflugProcessor::HumpenflugProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Ausgang", juce::AudioChannelSet::stereo(), true)),
      valueTreeState (*this, nullptr, "Humpenflug", createLayout()),
      soundBank (hf::getSharedSoundBank())
{
    pegelValue = valueTreeState.getRawParameterValue (hf::parameterIds::pegel);
    musikValue = valueTreeState.getRawParameterValue (hf::parameterIds::musik);
    geraeuscheValue = valueTreeState.getRawParameterValue (hf::parameterIds::geraeusche);
}

HumpenflugProcessor::~HumpenflugProcessor() = default;

juce::AudioProcessorValueTreeState::ParameterLayout HumpenflugProcessor::createLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    const auto levelAttributes = juce::AudioParameterFloatAttributes()
                                     .withStringFromValueFunction (hf::percentText)
                                     .withValueFromStringFunction (hf::percentFromText);

    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { hf::parameterIds::musik, 1 }, "Musik",
                                                             juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f),
                                                             1.0f, levelAttributes));
    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { hf::parameterIds::geraeusche, 1 }, "Geraeusche",
                                                             juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f),
                                                             1.0f, levelAttributes));

    const auto decibelAttributes = juce::AudioParameterFloatAttributes()
                                       .withLabel ("dB")
                                       .withStringFromValueFunction (hf::levelText);

    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { hf::parameterIds::pegel, 1 }, "Pegel",
                                                             juce::NormalisableRange<float> (-48.0f, 6.0f, 0.1f, 1.0f),
                                                             0.0f, decibelAttributes));
    return layout;
}

const juce::String HumpenflugProcessor::getName() const { return "Humpenflug"; }
void HumpenflugProcessor::releaseResources() {}
double HumpenflugProcessor::getTailLengthSeconds() const { return 0.0; }
bool HumpenflugProcessor::acceptsMidi() const { return false; }
bool HumpenflugProcessor::producesMidi() const { return false; }
bool HumpenflugProcessor::hasEditor() const { return true; }
int HumpenflugProcessor::getNumPrograms() { return 1; }
int HumpenflugProcessor::getCurrentProgram() { return 0; }
void HumpenflugProcessor::setCurrentProgram (int) {}
const juce::String HumpenflugProcessor::getProgramName (int) { return {}; }
void HumpenflugProcessor::changeProgramName (int, const juce::String&) {}

bool HumpenflugProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::stereo() || output == juce::AudioChannelSet::mono();
}

// The entry point the VST3 and standalone wrappers call for every plug-in instance.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new HumpenflugProcessor();
}
