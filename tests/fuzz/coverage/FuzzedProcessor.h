#pragma once

#include "../StateChecks.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz
{
// One processor for the whole run, so that every input meets the state the ones before it left.
inline HumpenflugProcessor& fuzzedProcessor()
{
    static juce::ScopedJuceInitialiser_GUI juceRuntime;
    static HumpenflugProcessor processor;
    return processor;
}

// A broken rule is a finding: report it and stop, so that the fuzzer keeps the input.
inline void requireThat (const ::testing::AssertionResult& result, const char* what)
{
    if (! result)
    {
        std::fprintf (stderr, "%s: %s\n", what, result.message());
        std::abort();
    }
}
} // namespace fuzz
