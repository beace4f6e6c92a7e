// Restoring crafted state blobs of 100 KB and 1 MB, and saving after the restore: both must grow
// linearly with the blob's size, so the 1 MB figures should be about ten times the 100 KB ones.

#include "CraftedStates.h"
#include "core/HumpenflugProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
juce::MemoryBlock blobAround (const std::string& xmlText)
{
    juce::MemoryBlock blob;
    juce::MemoryOutputStream out (blob, false);
    out.writeInt (0x21324356);
    out.writeInt ((int) xmlText.size());
    out.write (xmlText.data(), xmlText.size());
    out.writeByte (0);
    return blob;
}

void restoreCrafted (benchmark::State& state, const bench::CraftedState& crafted, bool thenSave)
{
    const auto blob = blobAround (crafted.makeXmlText ((size_t) state.range (0)));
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
    for (const auto& crafted : bench::craftedStates())
        for (const auto thenSave : { false, true })
            benchmark::RegisterBenchmark ((std::string (thenSave ? "restore_and_save/" : "restore/") + crafted.name).c_str(),
                                          [crafted, thenSave] (benchmark::State& state) { restoreCrafted (state, crafted, thenSave); })
                ->Arg (100 << 10)->Arg (1 << 20)->Unit (benchmark::kMillisecond)->MinTime (0.2)->UseRealTime();

    return true;
}();
} // namespace
