#include "StandInService.h"

namespace hftest
{
StandInService::StandInService (const juce::String& seedJson)
    : log (".jsonl")
{
    const juce::StringArray command { HUMPENFLUG_NODE, HUMPENFLUG_STAND_IN_SCRIPT, "--seed=" + seedJson,
                                      "--log=" + log.getFile().getFullPathName() };

    if (! process.start (command, juce::ChildProcess::wantStdOut))
        return;

    // Its first line is its address; reading blocks until it is written or the process ends.
    juce::String firstLine;
    char c = 0;

    while (process.readProcessOutput (&c, 1) == 1 && c != '\n')
        firstLine << c;

    if (firstLine.startsWith ("http://127.0.0.1:"))
        serviceAddress = firstLine.trim();
}

StandInService::~StandInService()
{
    process.kill();
}

juce::Array<juce::var> StandInService::requests() const
{
    juce::StringArray lines;
    lines.addLines (log.getFile().loadFileAsString());

    juce::Array<juce::var> seen;

    for (const auto& line : lines)
        if (line.isNotEmpty())
            seen.add (juce::JSON::parse (line));

    return seen;
}
} // namespace hftest
