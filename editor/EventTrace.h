#pragma once

#include <juce_core/juce_core.h>

// Optional diagnostic log of the page's events, switched on by the environment variable
// HUMPENFLUG_TRACE naming a file.
namespace hf
{
// One trace line: the event id, a blank and the payload as one-line JSON, ended by a line feed
// (written to the file as CR LF).
juce::String traceLine (const juce::String& id, const juce::var& payload);

// Appends the event's line to the file; a file that cannot be written gets nothing.
void appendTraceLine (const juce::File& file, const juce::String& id, const juce::var& payload);

// Appends the event to the file named by HUMPENFLUG_TRACE, read once per loaded module.
void traceEvent (const juce::String& id, const juce::var& payload);
} // namespace hf
