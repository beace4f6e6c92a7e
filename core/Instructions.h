#pragma once

namespace hf
{
// Which instructions the resampler's inner loops may use. Both ways give the same bits; the
// portable one is there so the tests can check it on a machine that has the faster one.
enum class Instructions
{
    best,       // the fastest this processor offers
    portable,   // plain C++, what every build can run
};

// True when the choice allows AVX2 and this processor has it. (Checked at run time: the build
// itself targets the baseline x86-64 processor.)
inline bool useAvx2 (Instructions instructions) noexcept
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool hasAvx2 = __builtin_cpu_supports ("avx2");
    return instructions == Instructions::best && hasAvx2;
#else
    (void) instructions;
    return false;
#endif
}
} // namespace hf
