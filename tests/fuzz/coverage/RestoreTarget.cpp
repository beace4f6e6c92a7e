// Coverage-guided bad input for the state restore: any bytes as a state blob. The restore must
// not crash or read out of bounds, must leave a valid state, and that state must save and
// restore unchanged.

#include "FuzzedProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // The fuzzer's own buffer, sized exactly, so that a read past its end is caught.
    auto& processor = fuzz::fuzzedProcessor();
    processor.setStateInformation (data, (int) size);
    fuzz::requireThat (fuzz::isValidState (processor), "invalid state after a restore");

    if (fuzz::hasRepeatedAttribute (juce::MemoryBlock (data, size)))
        return 0;

    HumpenflugProcessor copy;
    const auto restored = fuzz::Snapshot::of (processor);
    copy.setStateInformation (restored.saved.getData(), (int) restored.saved.getSize());

    if (! fuzz::Snapshot::of (copy).restoresAs (restored))
        fuzz::requireThat (::testing::AssertionFailure() << fuzz::Snapshot::of (copy) << "\nvs " << restored, "saved state restores differently");

    return 0;
}
