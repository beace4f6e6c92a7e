// Restoring crafted state blobs of 100 KB and 1 MB, and saving after the restore: both must grow
// linearly with the blob's size, so the 1 MB figures should be about ten times the 100 KB ones.

#include "CostlyStates.h"
#include "CraftedStates.h"
#include "core/HumpenflugProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
void restoreCostly (benchmark::State& state, const bench::CostlyState& costly, bool thenSave)
{
    const auto text = crafted::blobAround (costly.makeXmlText ((size_t) state.range (0)));
    const juce::MemoryBlock blob (text.data(), text.size());
    HumpenflugProcessor processor;
    juce::MemoryBlock saved;

    // Every restore stores a width, so this one shows whether the blob was taken.
    processor.editorWidth = 1999;

    for (auto _ : state)
    {
        processor.setStateInformation (blob.getData(), (int) blob.getSize());

        if (thenSave)
            processor.getStateInformation (saved);
    }

    state.SetBytesProcessed ((std::int64_t) state.iterations() * (std::int64_t) blob.getSize());
    state.counters["blob_bytes"] = (double) blob.getSize();
    state.counters["taken"] = processor.editorWidth.load() != 1999 ? 1.0 : 0.0;
}

const bool registered = []
{
    for (const auto& costly : bench::costlyStates())
        for (const auto thenSave : { false, true })
            benchmark::RegisterBenchmark ((std::string (thenSave ? "restore_and_save/" : "restore/") + costly.name).c_str(),
                                          [costly, thenSave] (benchmark::State& state) { restoreCostly (state, costly, thenSave); })
                ->Arg (100 << 10)->Arg (1 << 20)->Unit (benchmark::kMillisecond)->MinTime (0.2)->UseRealTime();

    return true;
}();
} // namespace
