#pragma once

#include <juce_audio_processors_headless/juce_audio_processors_headless.h>

#include <memory>

// Loads the built Humpenflug.vst3 through JUCE's VST3 hosting, without a display or an editor.
class HostedPlugin
{
public:
    HostedPlugin();

    const juce::PluginDescription& description() const { return pluginDescription; }

    // A new instance of the plug-in, or a test failure when the bundle does not load.
    std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate = 48000.0, int blockSize = 512) const;

    static juce::File bundle();

private:
    juce::AudioPluginFormatManager formats;
    juce::PluginDescription pluginDescription;
};

// The plug-in's parameter with this display name, or nullptr.
juce::AudioProcessorParameter* findParameter (juce::AudioProcessor& processor, const juce::String& name);
