#pragma once

#include <juce_core/juce_core.h>

// The stand-in high-score service (tools/page/highscore-stand-in.mjs) as a child process on the
// loopback address, for the tests that run the page in the real web view.
namespace hftest
{
class StandInService
{
public:
    // seedJson: the lists it starts with, e.g. {"200": [{"firstname": ..., "throws": 9}]}.
    explicit StandInService (const juce::String& seedJson);
    ~StandInService();

    // Empty when the service did not start.
    const juce::String& address() const { return serviceAddress; }

    // Every request it has seen so far, oldest first: { method, path, headers, body }.
    juce::Array<juce::var> requests() const;

private:
    juce::TemporaryFile log;
    juce::ChildProcess process;
    juce::String serviceAddress;
};
} // namespace hftest
