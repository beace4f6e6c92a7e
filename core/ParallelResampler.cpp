#include "ParallelResampler.h"

#include "SincKernel.h"
#include "TapSums.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

#if defined(__linux__)
 #include <sched.h>
 #include <sys/mman.h>
#endif

namespace hf
{
namespace
{
constexpr int pieceLength = 4096;   // output samples per piece of work
constexpr int numTaps = SincKernel::numTaps;

// Where a piece starts, in the interpolator's own bookkeeping: its fractional position (a
// double, advanced by the ratio per output sample and reduced by 1 per input sample taken in)
// and how many input samples it has taken in so far. Replaying it from here gives the very
// positions a single pass from the start would.
struct Piece
{
    const ResampleJob* job = nullptr;
    int firstOutput = 0;
    int numOutputs = 0;
    double position = 1.0;
    std::int64_t taken = 0;
};

// The interpolator takes in one input sample per whole step of its position, subtracting 1
// each time. Each of those subtractions is exact, so taking the whole part off at once gives the
// same position, without a branch that the processor mispredicts at every other sample.
inline void takeWholeSamples (double& position, std::int64_t& taken) noexcept
{
    const auto whole = (std::int64_t) position;   // position is never negative
    taken += whole;
    position -= (double) whole;
}

// The pieces of all jobs, written by one thread walking the positions of each sound once,
// cheaply, and taken by the threads that render them as soon as each is published.
class PieceList
{
public:
    explicit PieceList (const std::vector<ResampleJob>& jobs)
    {
        size_t count = 0;
        for (const auto& job : jobs)
            count += (size_t) ((job.outputLength + pieceLength - 1) / pieceLength);

        pieces.resize (count);
    }

    size_t size() const noexcept { return pieces.size(); }

    void publishAll (const std::vector<ResampleJob>& jobs) noexcept
    {
        size_t next = 0;

        for (const auto& job : jobs)
        {
            auto position = 1.0;
            std::int64_t taken = 0;

            for (int i = 0; i < job.outputLength; ++i)
            {
                if (i % pieceLength == 0)
                {
                    pieces[next] = { &job, i, std::min (pieceLength, job.outputLength - i), position, taken };
                    published.store (++next, std::memory_order_release);
                }

                takeWholeSamples (position, taken);
                position += job.ratio;
            }
        }
    }

    // The piece at index, once published; the walk runs far ahead of the rendering, so a
    // wait here is short and rare.
    const Piece& waitFor (size_t index) const noexcept
    {
        while (published.load (std::memory_order_acquire) <= index)
            std::this_thread::yield();

        return pieces[index];
    }

private:
    std::vector<Piece> pieces;
    std::atomic<size_t> published { 0 };
};

// Scratch memory of one thread, reused for every piece it renders. It is sized for the largest
// piece before any helper starts, so that a lack of memory shows on the calling thread, as a
// failed preparation, and never in a helper.
struct Scratch
{
    explicit Scratch (const std::vector<ResampleJob>& jobs)
    {
        auto maxRatio = 0.0;
        for (const auto& job : jobs)
            maxRatio = std::max (maxRatio, job.ratio);

        // A piece spans its output samples times the ratio, plus the taps of its first sample.
        const auto maxSpan = (size_t) std::ceil (pieceLength * maxRatio) + numTaps + 2;
        offsets.reserve (pieceLength);
        newest.reserve (pieceLength);
        left.reserve (maxSpan);
        right.reserve (maxSpan);
        weights.resize ((size_t) (TapBlock::size * numTaps));
    }

    std::vector<float> offsets;
    std::vector<std::int64_t> newest;   // input samples taken in before each output sample
    std::vector<float> left, right;     // the piece's input, silence outside the sound
    std::vector<float> weights;
};

void renderPiece (const Piece& piece, Scratch& scratch, Instructions instructions)
{
    const auto& job = *piece.job;
    const auto count = piece.numOutputs;
    scratch.offsets.resize ((size_t) count);
    scratch.newest.resize ((size_t) count);

    auto position = piece.position;
    auto taken = piece.taken;

    for (size_t i = 0; i < (size_t) count; ++i)
    {
        takeWholeSamples (position, taken);
        scratch.offsets[i] = (float) position;
        scratch.newest[i] = taken;
        position += job.ratio;
    }

    // The interpolator's memory starts as silence and is fed silence past the end of the input.
    const auto first = scratch.newest.front() - numTaps;
    const auto span = (size_t) (scratch.newest.back() - first);
    const auto from = std::max<std::int64_t> (first, 0);
    const auto to = std::min<std::int64_t> (scratch.newest.back(), job.inputLength);

    for (auto [input, staged] : { std::pair { job.input[0], &scratch.left }, std::pair { job.input[1], &scratch.right } })
    {
        staged->assign (span, 0.0f);
        if (from < to)
            std::copy (input + from, input + to, staged->begin() + (from - first));
    }

    const auto& kernel = SincKernel::get();
    auto* left = job.output[0] + piece.firstOutput;
    auto* right = job.output[1] + piece.firstOutput;

    for (int start = 0; start < count; start += TapBlock::size)
    {
        // A short last block repeats its last sample in the unused places.
        TapBlock block;

        for (int b = 0; b < TapBlock::size; ++b)
        {
            const auto i = (size_t) std::min (start + b, count - 1);
            const auto tapsFrom = (size_t) (scratch.newest[i] - numTaps - first);
            auto* weights = scratch.weights.data() + b * numTaps;
            kernel.weights (scratch.offsets[i], weights, instructions);
            block.weights[b] = weights;
            block.left[b] = scratch.left.data() + tapsFrom;
            block.right[b] = scratch.right.data() + tapsFrom;
        }

        float sumsLeft[TapBlock::size], sumsRight[TapBlock::size];
        sumTaps (block, sumsLeft, sumsRight, instructions);

        const auto filled = std::min (TapBlock::size, count - start);
        std::copy (sumsLeft, sumsLeft + filled, left + start);
        std::copy (sumsRight, sumsRight + filled, right + start);
    }
}

// The outputs are fresh memory of up to a hundred megabytes, and the kernel faulting it in page
// by page costs as much as the arithmetic on some machines. Huge pages cut the faults 512-fold;
// this is advice only, and where it is not taken nothing changes.
void adviseHugePages (float* data, int count) noexcept
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = 2u << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t> (data) + hugePage - 1) & ~(hugePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t> (data + count) & ~(hugePage - 1);

    if (begin < end)
        madvise (reinterpret_cast<void*> (begin), end - begin, MADV_HUGEPAGE);
#else
    (void) data;
    (void) count;
#endif
}
} // namespace

void resampleInParallel (const std::vector<ResampleJob>& jobs, int maxThreads, Instructions instructions)
{
    for (const auto& job : jobs)
        for (auto* channel : job.output)
            adviseHugePages (channel, job.outputLength);

    PieceList pieces (jobs);
    std::atomic<size_t> nextPiece { 0 };

    const auto render = [&pieces, &nextPiece, instructions] (Scratch& scratch)
    {
        for (auto i = nextPiece++; i < pieces.size(); i = nextPiece++)
            renderPiece (pieces.waitFor (i), scratch, instructions);
    };

    // The calling thread walks the positions first, then renders alongside the helpers. Helpers
    // are a speed-up only: when the system refuses one, the others share its part.
    const auto numThreads = std::min ((size_t) std::max (maxThreads, 1), std::max (pieces.size(), (size_t) 1));
    std::vector<Scratch> scratch;
    scratch.reserve (numThreads);
    for (size_t i = 0; i < numThreads; ++i)
        scratch.emplace_back (jobs);

    std::vector<std::thread> helpers;
    helpers.reserve (numThreads - 1);

    for (size_t i = 1; i < numThreads; ++i)
    {
        try
        {
            helpers.emplace_back (render, std::ref (scratch[i]));
        }
        catch (const std::exception&)   // no thread, or no memory to start one
        {
            break;
        }
    }

    pieces.publishAll (jobs);
    render (scratch[0]);

    for (auto& helper : helpers)
        helper.join();
}

int usableCores()
{
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity (0, sizeof (set), &set) == 0)
        return std::max (CPU_COUNT (&set), 1);
#endif
    return (int) std::max (std::thread::hardware_concurrency(), 1u);
}
} // namespace hf
