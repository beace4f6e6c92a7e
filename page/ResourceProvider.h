#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

#include <optional>

namespace hf
{
// Serves the compiled-in game page and three.js to the web view, by path; nothing else.
std::optional<juce::WebBrowserComponent::Resource> provideResource (const juce::String& path);
} // namespace hf
