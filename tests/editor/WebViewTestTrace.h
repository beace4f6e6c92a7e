#pragma once

#include <juce_core/juce_core.h>

#include <unistd.h>

namespace hftest
{
// The event trace that the web-view tests switch on for their process.
inline juce::File traceFile()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("humpenflug-webview-" + juce::String ((int) getpid()) + ".trace");
}

inline juce::StringArray traceLines()
{
    juce::StringArray lines;
    lines.addLines (traceFile().loadFileAsString());
    lines.removeEmptyStrings();
    return lines;
}
} // namespace hftest
