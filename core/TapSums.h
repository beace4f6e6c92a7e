#pragma once

#include "Instructions.h"
#include "SincKernel.h"

namespace hf
{
// The sums of one block of output samples: for each sample, its weights and the input under
// its taps, left and right. Each sum adds weight × sample tap by tap from the first, in float,
// as the framework's interpolator does, so the results match it bit for bit.
struct TapBlock
{
    static constexpr int size = 16;   // output samples summed side by side

    const float* weights[size];
    const float* left[size];
    const float* right[size];
};

// Writes the block's sums, TapBlock::size to each side.
void sumTaps (const TapBlock& block, float* leftOut, float* rightOut, Instructions instructions) noexcept;
} // namespace hf
