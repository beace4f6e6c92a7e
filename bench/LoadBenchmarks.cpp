// The slow steps outside the audio thread: decoding the bank for the first processor, and
// resampling the sounds when the host prepares a new rate.

#include "core/HumpenflugProcessor.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace
{
// No processor is alive here, so every construction decodes the four sounds afresh.
void constructFirstProcessor (benchmark::State& state)
{
    for (auto _ : state)
    {
        std::optional<HumpenflugProcessor> processor;
        processor.emplace();
        benchmark::DoNotOptimize (&*processor);

        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }
}

// A processor that has never been prepared resamples all four sounds, the music included.
void prepareToPlayAtRate (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    HumpenflugProcessor bankHolder;   // keeps the decoded bank alive between iterations

    for (auto _ : state)
    {
        state.PauseTiming();
        std::optional<HumpenflugProcessor> processor;
        processor.emplace();
        state.ResumeTiming();

        processor->prepareToPlay (rate, 512);

        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK (constructFirstProcessor)->Unit (benchmark::kMillisecond)->Iterations (3)->UseRealTime();
BENCHMARK (prepareToPlayAtRate)->Arg (44100)->Arg (48000)->Arg (96000)->Unit (benchmark::kMillisecond)->Iterations (3)->UseRealTime();
