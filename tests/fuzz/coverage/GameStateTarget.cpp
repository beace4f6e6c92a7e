// Coverage-guided bad input for the game-state filter: any bytes as the page's text, filtered on
// a thread with a small stack. The filter must not crash, overflow that stack or read out of
// bounds, must store only a valid game state, and what it stores must filter to itself and
// save into a blob that restores it unchanged.

#include "FuzzedProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = fuzz::fuzzedProcessor();
    const auto before = processor.getGameState();
    const auto text = juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) juce::jmin (size, (size_t) 1 << 20));
    fuzz::filterOnSmallStack (processor, text);

    const auto stored = processor.getGameState();
    fuzz::requireThat (fuzz::isValidStoredGameState (stored), "invalid stored game state");

    fuzz::filterOnSmallStack (processor, stored);

    if (processor.getGameState() != stored)
        fuzz::requireThat (::testing::AssertionFailure() << stored << " became " << processor.getGameState(), "stored game state changed when filtered again");

    if (stored != before)
        fuzz::requireThat (fuzz::gameStateSurvivesSaveAndRestore (processor), "a stored game state that a save and restore change");

    return 0;
}
