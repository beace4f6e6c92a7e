#pragma once

#include "../StateChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The entry point libFuzzer calls with every input; each fuzzer defines it.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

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
