#include "ParallelResampler.h"

#include "SincKernel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>

#if defined(__linux__)
 #include <sched.h>
#endif

namespace hf
{
namespace
{
constexpr int pieceLength = 4096;   // output samples per piece of work
constexpr int blockSize = 4;         // output samples summed side by side
constexpr int numTaps = SincKernel::numTaps;

// Where a piece starts, in the interpolator's own bookkeeping: its fractional position (a
// double, advanced by the ratio per output sample and reduced by 1 per input sample taken in)
// and how many input samples it has taken in so far. Replaying it from here gives the very
// positions a single pass from the start would.
struct Piece
{
    const ResampleJob* job;
    int firstOutput;
    int numOutputs;
    double position;
    std::int64_t taken;
};

// Walks the positions of a whole sound once, cheaply, noting where each piece begins.
void addPieces (const ResampleJob& job, std::vector<Piece>& pieces)
{
    auto position = 1.0;
    std::int64_t taken = 0;

    for (int i = 0; i < job.outputLength; ++i)
    {
        if (i % pieceLength == 0)
            pieces.push_back ({ &job, i, std::min (pieceLength, job.outputLength - i), position, taken });

        while (position >= 1.0)
        {
            ++taken;
            position -= 1.0;
        }

        position += job.ratio;
    }
}

// Scratch memory of one thread, reused for every piece it renders.
struct Scratch
{
    std::vector<float> offsets;
    std::vector<std::int64_t> newest;   // input samples taken in before each output sample
    std::vector<float> input;            // the piece's input, left and right interleaved
    std::vector<float> weights;
};

void renderPiece (const Piece& piece, Scratch& scratch)
{
    const auto& job = *piece.job;
    const auto count = piece.numOutputs;
    scratch.offsets.resize ((size_t) count);
    scratch.newest.resize ((size_t) count);

    auto position = piece.position;
    auto taken = piece.taken;

    for (size_t i = 0; i < (size_t) count; ++i)
    {
        while (position >= 1.0)
        {
            ++taken;
            position -= 1.0;
        }

        scratch.offsets[i] = (float) position;
        scratch.newest[i] = taken;
        position += job.ratio;
    }

    // The interpolator's memory starts as silence and is fed silence past the end of the input.
    const auto first = scratch.newest.front() - numTaps;
    const auto span = (size_t) (scratch.newest.back() - first);
    scratch.input.assign (2 * span, 0.0f);

    const auto from = std::max<std::int64_t> (first, 0);
    const auto to = std::min<std::int64_t> (scratch.newest.back(), job.inputLength);

    for (auto i = from; i < to; ++i)
    {
        scratch.input[(size_t) (2 * (i - first))] = job.input[0][i];
        scratch.input[(size_t) (2 * (i - first) + 1)] = job.input[1][i];
    }

    const auto& kernel = SincKernel::get();
    scratch.weights.resize ((size_t) (blockSize * numTaps));
    auto* left = job.output[0] + piece.firstOutput;
    auto* right = job.output[1] + piece.firstOutput;

    for (int start = 0; start < count; start += blockSize)
    {
        // A short last block repeats its last sample in the unused places.
        const float* taps[blockSize];
        float* weights[blockSize];

        for (int b = 0; b < blockSize; ++b)
        {
            const auto i = (size_t) std::min (start + b, count - 1);
            weights[b] = scratch.weights.data() + b * numTaps;
            kernel.weights (scratch.offsets[i], weights[b]);
            taps[b] = scratch.input.data() + 2 * (scratch.newest[i] - numTaps - first);
        }

        // Each sum runs over the taps in the framework's order; the blocks' sums are independent,
        // so they run side by side.
        float sums[2 * blockSize] = {};

        for (int t = 0; t < numTaps; ++t)
        {
            for (int b = 0; b < blockSize; ++b)
            {
                const auto weight = weights[b][t];
                sums[2 * b] += weight * taps[b][2 * t];
                sums[2 * b + 1] += weight * taps[b][2 * t + 1];
            }
        }

        for (int b = 0; b < std::min (blockSize, count - start); ++b)
        {
            left[start + b] = sums[2 * b];
            right[start + b] = sums[2 * b + 1];
        }
    }
}
} // namespace

void resampleInParallel (const std::vector<ResampleJob>& jobs, int maxThreads)
{
    std::vector<Piece> pieces;
    for (const auto& job : jobs)
        addPieces (job, pieces);

    std::atomic<size_t> nextPiece { 0 };

    const auto work = [&pieces, &nextPiece]
    {
        Scratch scratch;
        for (auto i = nextPiece++; i < pieces.size(); i = nextPiece++)
            renderPiece (pieces[i], scratch);
    };

    std::vector<std::thread> helpers;
    const auto numHelpers = std::min ((size_t) std::max (maxThreads, 1), pieces.size()) - (pieces.empty() ? 0 : 1);

    // Helpers are a speed-up only: when the system refuses one, the others and the caller
    // share its part.
    for (size_t i = 0; i < numHelpers; ++i)
    {
        try
        {
            helpers.emplace_back (work);
        }
        catch (const std::system_error&)
        {
            break;
        }
    }

    work();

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
