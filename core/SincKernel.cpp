#include "SincKernel.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <vector>

namespace
{
// The framework keeps its kernel table private. An explicit instantiation may name a private
// member, so this reads the very table the interpolator uses instead of a copy of it.
constexpr int tableSize = 10001;

struct SincTableTag
{
    using Pointer = const float (*)[tableSize];
    friend Pointer frameworkSincTable (SincTableTag);
};

template <typename Tag, typename Tag::Pointer pointer>
struct PrivateTableAccess
{
    friend typename Tag::Pointer frameworkSincTable (Tag) { return pointer; }
};

template struct PrivateTableAccess<SincTableTag, &juce::Interpolators::WindowedSincTraits::lookupTable>;

// One side's weights: the row's entries, each moved along its slope by the side's fraction.
struct Side
{
    const float* value;
    const float* slope;
    float fraction;
};

constexpr int sideLength = hf::SincKernel::numTaps / 2;

[[gnu::always_inline]] inline void interpolateSide (Side side, float* w) noexcept
{
    for (int t = 0; t < sideLength; ++t)
        w[t] = side.value[t] + side.fraction * side.slope[t];
}

void interpolateRowsPortable (Side before, Side after, float* w) noexcept
{
    interpolateSide (before, w);
    interpolateSide (after, w + sideLength);
}

// The same loops in AVX2, where the processor has it. Without fused multiply-add it rounds
// exactly as the portable code does.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__ ((target ("avx2"))) void interpolateRowsAvx2 (Side before, Side after, float* w) noexcept
{
    interpolateSide (before, w);
    interpolateSide (after, w + sideLength);
}
#else
constexpr auto interpolateRowsAvx2 = interpolateRowsPortable;
#endif
} // namespace

namespace hf
{
const SincKernel& SincKernel::get()
{
    static const SincKernel kernel;
    return kernel;
}

SincKernel::SincKernel()
{
    // One zero past the end, for the slope of the last entry: an outermost tap can land there
    // (its weight is 0 either way).
    const auto& source = *frameworkSincTable (SincTableTag {});
    std::vector<float> table (source, source + tableSize);
    table.push_back (0.0f);

    for (int r = 0; r < numRows; ++r)
    {
        for (int q = 0; q < rowLength; ++q)
        {
            const auto index = (size_t) (r + 100 * q);
            const auto value = table[index];
            const auto slope = table[index + 1] - value;

            ascending[(size_t) r][(size_t) q] = value;
            ascendingSlope[(size_t) r][(size_t) q] = slope;
            descending[(size_t) r][(size_t) (rowLength - 1 - q)] = value;
            descendingSlope[(size_t) r][(size_t) (rowLength - 1 - q)] = slope;
        }
    }
}

void SincKernel::weights (float offset, float* w, Instructions instructions) const noexcept
{
    // The interpolator's position of tap i (from -100) is (1 - offset) + i. It finds one table
    // index and fraction for the taps before the read position and another for the rest, each
    // then stepping 100 entries per tap; the fraction stays the same within each side.
    const auto start = 1.0f - offset;

    // The taps before the read position, all at tap -100's fraction.
    const auto before = -(start - 100.0f) * 100.0f;
    const auto beforeFloor = std::floor (before);
    const auto beforeRow = (size_t) ((int) beforeFloor - 9900);
    const auto beforeFraction = before - beforeFloor;

    // The taps from the read position on. (When the offset rounds away entirely, the framework
    // starts this side one tap earlier, at position exactly 0; both sides' formulas give that
    // tap weight 1 and the later taps the same entries, so no case of its own is needed.)
    const auto after = start * 100.0f;
    const auto afterFloor = std::floor (after);
    const auto afterRow = (size_t) afterFloor;
    const auto afterFraction = after - afterFloor;

    const auto interpolate = useAvx2 (instructions) ? interpolateRowsAvx2 : interpolateRowsPortable;
    interpolate ({ descending[beforeRow].data(), descendingSlope[beforeRow].data(), beforeFraction },
                 { ascending[afterRow].data(), ascendingSlope[afterRow].data(), afterFraction }, w);
}
} // namespace hf
