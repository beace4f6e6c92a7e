#pragma once

#include <juce_core/juce_core.h>

namespace fuzz
{
// Fixed seed, so every run feeds the same inputs.
constexpr unsigned long long seed = 0x48756d70656eULL;

// Number of random inputs per test; HUMPENFLUG_FUZZ_ITERATIONS overrides it for longer runs.
inline int iterations (int standard)
{
    const auto text = juce::SystemStats::getEnvironmentVariable ("HUMPENFLUG_FUZZ_ITERATIONS", {});
    return text.isNotEmpty() ? juce::jmax (1, text.getIntValue()) : standard;
}
} // namespace fuzz
