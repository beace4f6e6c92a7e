#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

class HumpenflugProcessor;

namespace hf
{
// WebView2's user-data folder, shared by the plug-in and the standalone program.
juce::File webViewUserDataFolder();

// Options of the web view that shows the game page: the page served from the compiled-in
// resources, the stored game state handed over as "savedState", and the listeners that forward
// the page's events to the processor (which outlives the view).
juce::WebBrowserComponent::Options gameViewOptions (HumpenflugProcessor& processor);
} // namespace hf
