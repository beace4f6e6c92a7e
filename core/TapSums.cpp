#include "TapSums.h"

#if defined(__x86_64__) && defined(__GNUC__)
 #include <immintrin.h>
 #define HF_TAP_SUMS_AVX2 1
#endif

namespace hf
{
namespace
{
constexpr int numTaps = SincKernel::numTaps;

void sumPortable (const TapBlock& block, float* leftOut, float* rightOut) noexcept
{
    // Four samples at a time: eight independent sums keep the adder busy.
    constexpr int lanes = 4;

    for (int first = 0; first < TapBlock::size; first += lanes)
    {
        float left[lanes] = {}, right[lanes] = {};

        for (int t = 0; t < numTaps; ++t)
        {
            for (int b = 0; b < lanes; ++b)
            {
                const auto weight = block.weights[first + b][t];
                left[b] += weight * block.left[first + b][t];
                right[b] += weight * block.right[first + b][t];
            }
        }

        for (int b = 0; b < lanes; ++b)
        {
            leftOut[first + b] = left[b];
            rightOut[first + b] = right[b];
        }
    }
}

#if HF_TAP_SUMS_AVX2
// Eight vectors of eight become their transpose: in[b] held taps t..t+7 of sample b, out[k]
// holds tap t+k of samples 0..7.
__attribute__ ((target ("avx2"))) inline void transpose (__m256 (&v)[8]) noexcept
{
    const auto t0 = _mm256_unpacklo_ps (v[0], v[1]), t1 = _mm256_unpackhi_ps (v[0], v[1]);
    const auto t2 = _mm256_unpacklo_ps (v[2], v[3]), t3 = _mm256_unpackhi_ps (v[2], v[3]);
    const auto t4 = _mm256_unpacklo_ps (v[4], v[5]), t5 = _mm256_unpackhi_ps (v[4], v[5]);
    const auto t6 = _mm256_unpacklo_ps (v[6], v[7]), t7 = _mm256_unpackhi_ps (v[6], v[7]);

    const auto s0 = _mm256_shuffle_ps (t0, t2, _MM_SHUFFLE (1, 0, 1, 0));
    const auto s1 = _mm256_shuffle_ps (t0, t2, _MM_SHUFFLE (3, 2, 3, 2));
    const auto s2 = _mm256_shuffle_ps (t1, t3, _MM_SHUFFLE (1, 0, 1, 0));
    const auto s3 = _mm256_shuffle_ps (t1, t3, _MM_SHUFFLE (3, 2, 3, 2));
    const auto s4 = _mm256_shuffle_ps (t4, t6, _MM_SHUFFLE (1, 0, 1, 0));
    const auto s5 = _mm256_shuffle_ps (t4, t6, _MM_SHUFFLE (3, 2, 3, 2));
    const auto s6 = _mm256_shuffle_ps (t5, t7, _MM_SHUFFLE (1, 0, 1, 0));
    const auto s7 = _mm256_shuffle_ps (t5, t7, _MM_SHUFFLE (3, 2, 3, 2));

    v[0] = _mm256_permute2f128_ps (s0, s4, 0x20);
    v[1] = _mm256_permute2f128_ps (s1, s5, 0x20);
    v[2] = _mm256_permute2f128_ps (s2, s6, 0x20);
    v[3] = _mm256_permute2f128_ps (s3, s7, 0x20);
    v[4] = _mm256_permute2f128_ps (s0, s4, 0x31);
    v[5] = _mm256_permute2f128_ps (s1, s5, 0x31);
    v[6] = _mm256_permute2f128_ps (s2, s6, 0x31);
    v[7] = _mm256_permute2f128_ps (s3, s7, 0x31);
}

// The products are formed eight taps at a time along each sample's rows, where they lie side
// by side in memory, then turned so that each lane is one sample's sum, added tap after tap.
// Separate multiply and add (AVX2 without FMA) round exactly as the scalar code does.
__attribute__ ((target ("avx2"))) inline void addProducts (const float* const* weights, const float* const* input,
                                                            int t, __m256& sum) noexcept
{
    __m256 products[8];

    for (int b = 0; b < 8; ++b)
        products[b] = _mm256_mul_ps (_mm256_loadu_ps (weights[b] + t), _mm256_loadu_ps (input[b] + t));

    transpose (products);

    for (int k = 0; k < 8; ++k)
        sum = _mm256_add_ps (sum, products[k]);
}

__attribute__ ((target ("avx2"))) void sumAvx2 (const TapBlock& block, float* leftOut, float* rightOut) noexcept
{
    static_assert (TapBlock::size == 16 && numTaps % 8 == 0);

    // Four independent chains of sums (two halves of the block, two sides) so that one add
    // never waits for the one before.
    auto left0 = _mm256_setzero_ps(), left1 = _mm256_setzero_ps();
    auto right0 = _mm256_setzero_ps(), right1 = _mm256_setzero_ps();

    for (int t = 0; t < numTaps; t += 8)
    {
        addProducts (block.weights, block.left, t, left0);
        addProducts (block.weights + 8, block.left + 8, t, left1);
        addProducts (block.weights, block.right, t, right0);
        addProducts (block.weights + 8, block.right + 8, t, right1);
    }

    _mm256_storeu_ps (leftOut, left0);
    _mm256_storeu_ps (leftOut + 8, left1);
    _mm256_storeu_ps (rightOut, right0);
    _mm256_storeu_ps (rightOut + 8, right1);
}
#endif
} // namespace

void sumTaps (const TapBlock& block, float* leftOut, float* rightOut, Instructions instructions) noexcept
{
#if HF_TAP_SUMS_AVX2
    if (useAvx2 (instructions))
        return sumAvx2 (block, leftOut, rightOut);
#endif
    sumPortable (block, leftOut, rightOut);
}
} // namespace hf
