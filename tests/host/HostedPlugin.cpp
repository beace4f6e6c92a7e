#include "HostedPlugin.h"

#include <gtest/gtest.h>

juce::File HostedPlugin::bundle()
{
    // The module sits in Humpenflug.vst3/Contents/<architecture>/; hosts are given the bundle.
    return juce::File (HUMPENFLUG_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory();
}

HostedPlugin::HostedPlugin()
{
    juce::addHeadlessDefaultFormatsToManager (formats);

    juce::OwnedArray<juce::PluginDescription> found;

    for (auto* format : formats.getFormats())
        if (format->getName() == "VST3")
            format->findAllTypesForFile (found, bundle().getFullPathName());

    if (found.size() == 1)
        pluginDescription = *found.getFirst();
    else
        ADD_FAILURE() << "expected one plug-in in " << bundle().getFullPathName() << ", found " << found.size();
}

std::unique_ptr<juce::AudioPluginInstance> HostedPlugin::createInstance (double sampleRate, int blockSize) const
{
    juce::String error;
    auto instance = formats.createPluginInstance (pluginDescription, sampleRate, blockSize, error);

    if (instance == nullptr)
        ADD_FAILURE() << "could not create the plug-in: " << error;

    return instance;
}

juce::AudioProcessorParameter* findParameter (juce::AudioProcessor& processor, const juce::String& name)
{
    for (auto* parameter : processor.getParameters())
        if (parameter->getName (1024) == name)
            return parameter;

    return nullptr;
}
