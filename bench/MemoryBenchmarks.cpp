// Memory figures, reported as counters: the shared bank of decoded sounds, and the sounds one
// processor resamples for itself.

#include "HeapUsage.h"
#include "core/HumpenflugProcessor.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace
{
std::int64_t bufferBytes (const juce::AudioBuffer<float>& buffer)
{
    return (std::int64_t) buffer.getNumChannels() * buffer.getNumSamples() * (std::int64_t) sizeof (float);
}

void soundBankMemory (benchmark::State& state)
{
    std::int64_t heapGrowth = 0;
    std::int64_t bankBytes = 0;

    for (auto _ : state)
    {
        const auto before = bench::heapBytesInUse();
        const auto bank = hf::getSharedSoundBank();
        heapGrowth = bench::heapBytesInUse() - before;

        bankBytes = 0;
        for (const auto& sound : bank->sounds)
            bankBytes += bufferBytes (sound);
    }

    state.counters["bank_bytes"] = (double) bankBytes;
    state.counters["heap_growth_bytes"] = (double) heapGrowth;
}

void resampledSoundsMemory (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    const auto bank = hf::getSharedSoundBank();   // decoded before the measurement
    std::int64_t heapGrowth = 0;

    for (auto _ : state)
    {
        std::optional<HumpenflugProcessor> processor;
        processor.emplace();

        const auto before = bench::heapBytesInUse();
        processor->prepareToPlay (rate, 512);
        heapGrowth = bench::heapBytesInUse() - before;
    }

    state.counters["resampled_bytes"] = (double) heapGrowth;
}
} // namespace

BENCHMARK (soundBankMemory)->Unit (benchmark::kMillisecond)->Iterations (1)->UseRealTime();
BENCHMARK (resampledSoundsMemory)->Arg (44100)->Arg (48000)->Arg (96000)->Unit (benchmark::kMillisecond)->Iterations (1)->UseRealTime();
