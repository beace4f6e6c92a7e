#pragma once

#include "Instructions.h"

#include <array>

namespace hf
{
// The weights juce::WindowedSincInterpolator gives its taps for one fractional read position,
// computed with its own table and its own float arithmetic, so that a sum over them matches
// the framework's output bit for bit. Only the weights are found here; the sum stays the
// caller's, in tap order.
class SincKernel
{
public:
    // The interpolator keeps the last 200 input samples; tap 0 is the oldest of them. (It walks
    // 201 taps, but the last one always falls outside the window.)
    static constexpr int numTaps = 200;

    // Built once per process, on first use, and read-only after that.
    static const SincKernel& get();

    // Fills weights[numTaps] for the interpolator's float offset (0 to 1). The outermost taps,
    // which the framework sometimes leaves out of its sum, always land on the table's zero tail
    // (from entry 9900 on): their weight is 0 and adds nothing to the sum.
    void weights (float offset, float* weights, Instructions instructions = Instructions::best) const noexcept;

private:
    SincKernel();

    static constexpr int rowLength = numTaps / 2;
    static constexpr int numRows = rowLength + 1;
    using Row = std::array<float, rowLength>;

    // The framework's table read 100 entries apart, the step between neighbouring taps: row r
    // holds the entries r, r + 100, r + 200, ..., with the differences to each next entry
    // (the slope its linear interpolation uses). The descending rows run the other way, as
    // the taps before the read position do.
    std::array<Row, numRows> ascending, ascendingSlope, descending, descendingSlope;
};
} // namespace hf
