#include "EventTrace.h"

namespace hf
{
juce::String traceLine (const juce::String& id, const juce::var& payload)
{
    return id + " " + juce::JSON::toString (payload, true) + "\n";
}

void appendTraceLine (const juce::File& file, const juce::String& id, const juce::var& payload)
{
    // appendText writes UTF-8 without a byte-order mark and turns the line feed into CR LF.
    file.appendText (traceLine (id, payload));
}

void traceEvent (const juce::String& id, const juce::var& payload)
{
    static const juce::String tracePath = juce::SystemStats::getEnvironmentVariable ("HUMPENFLUG_TRACE", {});

    if (tracePath.isEmpty())
        return;

    // A relative name counts from the working directory.
    appendTraceLine (juce::File::getCurrentWorkingDirectory().getChildFile (tracePath), id, payload);
}
} // namespace hf
