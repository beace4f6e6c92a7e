#pragma once

#include "AudioEvent.h"
#include "EditorWidth.h"
#include "SoundBank.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>

// The plug-in's audio processor: music and effects requested by the game page, mixed into one
// stereo output, and the game's progress kept in the state the host saves.
class HumpenflugProcessor : public juce::AudioProcessor
{
public:
    HumpenflugProcessor();
    ~HumpenflugProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;   // the double-precision overload stays the framework's
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // Event queue: written on the message thread, read at the start of every audio block. Gains
    // are clamped to 0..1; a NaN or infinite one queues nothing.
    void pushEvent (const AudioEvent& event);
    void setMusic (bool on, float gain);
    void playSound (int sound, float gain);
    static int soundIndexForKey (const juce::String& key);

    // Game-state text: the page's progress, filtered to the seven known keys.
    void setGameState (const juce::String& text);
    juce::String getGameState() const;

    static constexpr int eventQueueSize = 64;
    static constexpr int numVoices = 24;

    // One effect voice of the renderer.
    struct Voice
    {
        int sound = -1;
        double position = 0.0;
        float gain = 0.0f;
        bool active = false;
    };

    juce::AudioProcessorValueTreeState valueTreeState;

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout();
    void resampleSounds (double sampleRate);
    void handleEvent (int index);
    bool savesWithinReaderLimits (const juce::ValueTree& state) const;

    std::shared_ptr<hf::SoundBank> soundBank;
    std::array<juce::AudioBuffer<float>, hf::SoundBank::numSounds> resampledSounds;
    double preparedRate = 0.0;
    juce::AbstractFifo eventFifo { eventQueueSize };
    std::array<AudioEvent, eventQueueSize> eventSlots;
    juce::CriticalSection eventLock;
    std::array<Voice, numVoices> voices;
    double musicPosition = 0.0;
    float musicTarget = 0.0f;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> musicFade;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> sfxGain;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> musicGain;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> outputGain;
    std::atomic<float>* pegelValue = nullptr;
    std::atomic<float>* musikValue = nullptr;
    std::atomic<float>* geraeuscheValue = nullptr;

public:
    // Width of the next editor to open; written by the editor's layout, saved with the state.
    std::atomic<int> editorWidth { defaultEditorWidth };

private:
    juce::CriticalSection stateLock;
    juce::String gameState;

    friend struct HumpenflugProcessorInspector;   // lets the tests look at queue and voices

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HumpenflugProcessor)
};
