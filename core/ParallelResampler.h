#pragma once

#include "Instructions.h"

#include <array>
#include <vector>

namespace hf
{
// One stereo sound to convert to another rate. The output channels are already sized.
struct ResampleJob
{
    std::array<const float*, 2> input {};
    int inputLength = 0;
    std::array<float*, 2> output {};
    int outputLength = 0;
    double ratio = 1.0;   // input samples per output sample
};

// Fills every job's output exactly as a freshly reset juce::WindowedSincInterpolator does per
// channel, given all the job's input and no wrap-around (input past the end is silence). The
// work is cut into pieces shared by up to maxThreads threads, the caller's included; all of them
// have finished when this returns.
void resampleInParallel (const std::vector<ResampleJob>& jobs, int maxThreads,
                         Instructions instructions = Instructions::best);

// The cores this process may run on (its CPU affinity where the system tells it), at least 1.
int usableCores();
} // namespace hf
