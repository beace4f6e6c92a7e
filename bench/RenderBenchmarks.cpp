// The audio thread's worst case: the music and all 24 effect voices playing at once.

#include "core/HumpenflugProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
const int applaus = HumpenflugProcessor::soundIndexForKey ("applaus");   // the longest effect, about 4 s

// Starts an effect on every voice; when all are busy each new one takes over the longest
// playing, so 24 events leave 24 fresh voices.
void startAllVoices (HumpenflugProcessor& processor)
{
    for (int i = 0; i < HumpenflugProcessor::numVoices; ++i)
        processor.playSound (applaus, 0.95f);
}

void processBlockWithMusicAndAllVoices (benchmark::State& state)
{
    HumpenflugProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    processor.setMusic (true, 0.9f);
    startAllVoices (processor);

    // Past the 400 ms fade-in, so every block mixes music and voices at their full cost.
    for (int block = 0; block < 40; ++block)
        processor.processBlock (buffer, midi);

    int block = 0;

    for (auto _ : state)
    {
        // Restart the voices well before the 4 s applause ends (one second is 94 blocks).
        if (++block % 94 == 0)
            startAllVoices (processor);

        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }

    // Time per block as a percentage of the block's real-time budget (512 / 48000 s).
    const auto budgetSeconds = blockSize / sampleRate;
    state.counters["budget_percent"] = benchmark::Counter (budgetSeconds / 100.0,
                                                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK (processBlockWithMusicAndAllVoices)->Unit (benchmark::kMicrosecond)->UseRealTime();
