// The slow steps outside the audio thread, with the memory they leave behind as counters:
// decoding the bank for the first processor, and resampling the sounds when the host prepares
// a new rate.

#include "HeapUsage.h"
#include "core/HumpenflugProcessor.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace
{
std::int64_t bankBytes (const hf::SoundBank& bank)
{
    std::int64_t bytes = 0;

    for (const auto& sound : bank.sounds)
        bytes += (std::int64_t) sound.getNumChannels() * sound.getNumSamples() * (std::int64_t) sizeof (float);

    return bytes;
}

// No processor is alive here, so every construction decodes the four sounds afresh.
void constructFirstProcessor (benchmark::State& state)
{
    std::int64_t heapGrowth = 0;
    std::int64_t decodedBytes = 0;

    for (auto _ : state)
    {
        const auto before = bench::heapBytesInUse();
        std::optional<HumpenflugProcessor> processor;
        processor.emplace();
        benchmark::DoNotOptimize (&*processor);

        state.PauseTiming();
        heapGrowth = bench::heapBytesInUse() - before;
        decodedBytes = bankBytes (*hf::getSharedSoundBank());
        processor.reset();
        state.ResumeTiming();
    }

    state.counters["bank_bytes"] = (double) decodedBytes;
    state.counters["heap_growth_bytes"] = (double) heapGrowth;
}

// A processor that has never been prepared resamples all four sounds, the music included;
// the heap's growth across the call is the memory of its resampled sounds.
void prepareToPlayAtRate (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    HumpenflugProcessor bankHolder;   // keeps the decoded bank alive between iterations
    std::int64_t resampledBytes = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        std::optional<HumpenflugProcessor> processor;
        processor.emplace();
        const auto before = bench::heapBytesInUse();
        state.ResumeTiming();

        processor->prepareToPlay (rate, 512);

        state.PauseTiming();
        resampledBytes = bench::heapBytesInUse() - before;
        processor.reset();
        state.ResumeTiming();
    }

    state.counters["resampled_bytes"] = (double) resampledBytes;
}
} // namespace

BENCHMARK (constructFirstProcessor)->Unit (benchmark::kMillisecond)->Iterations (3)->UseRealTime();
BENCHMARK (prepareToPlayAtRate)->Arg (44100)->Arg (48000)->Arg (96000)->Unit (benchmark::kMillisecond)->Iterations (2)->UseRealTime();
