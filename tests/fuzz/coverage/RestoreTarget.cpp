// Coverage-guided bad input for the state restore: any bytes as a state blob, restored into one
// processor after another, on a thread with a small stack. The restore must not crash, overflow
// that stack, read out of bounds or run into undefined behaviour, and must leave a valid state;
// and what it takes from a blob, restored into a fresh processor, saves into a blob that restores
// the same.

#include "FuzzedProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // The fuzzer's own buffer, sized exactly, so that a read past its end is caught.
    auto& processor = fuzz::fuzzedProcessor();

    // Every restore stores a width: one that leaves this one standing was refused (or stores
    // exactly it) and leaves a fresh processor as it was, so only the others are saved and
    // restored again in fresh processors, which costs far more than the restore.
    constexpr int untouchedWidth = 1999;
    processor.editorWidth = untouchedWidth;

    fuzz::restoreOnSmallStack (processor, data, size);
    fuzz::requireThat (fuzz::isValidState (processor), "invalid state after a restore");

    if (processor.editorWidth.load() != untouchedWidth)
        fuzz::requireThat (fuzz::savesWhatRestoresTheSame (data, size), "a restored state saved into one that restores otherwise");
    return 0;
}
