// Crafted state blobs restored on a small stack: each kind is refused without a change, or
// restored as the framework's writer meant it; the inputs the coverage-guided fuzzers found
// restore without a crash.

#include "CraftedStates.h"
#include "StateChecks.h"

#include <algorithm>

namespace
{
class CraftedState : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    HumpenflugProcessor processor;

    // A state that no row restores, so that any change shows.
    void setDistinctState()
    {
        processor.getParameters()[0]->setValueNotifyingHost (0.7f);
        processor.setGameState (R"({"credits":5})");
        processor.editorWidth = 1999;
    }

    void restore (const void* data, size_t size)
    {
        fuzz::restoreOnSmallStack (processor, data, size);
    }
};
} // namespace

TEST_F (CraftedState, EachKindIsRefusedOrRestored)
{
    for (const auto& state : crafted::states())
    {
        setDistinctState();
        const auto before = fuzz::Snapshot::of (processor);
        const auto blob = crafted::blobAround (state.xmlText, state.lengthField);

        restore (blob.data(), blob.size());

        if (state.width == 0)
        {
            EXPECT_EQ (fuzz::Snapshot::of (processor), before) << state.kind;
            continue;
        }

        EXPECT_EQ (processor.editorWidth.load(), state.width) << state.kind;
        if (state.gameRefused)
        {
            EXPECT_EQ (processor.getGameState(), before.gameState) << state.kind;
        }

        EXPECT_TRUE (fuzz::isValidState (processor)) << state.kind;
    }
}

TEST_F (CraftedState, WhatEachKindRestoresSavesIntoAStateThatRestoresTheSame)
{
    for (const auto& state : crafted::states())
    {
        const auto blob = crafted::blobAround (state.xmlText, state.lengthField);
        EXPECT_TRUE (fuzz::savesWhatRestoresTheSame (blob.data(), blob.size())) << state.kind;
    }
}

TEST_F (CraftedState, ReferencesAndForeignContentReadAsWritten)
{
    const auto states = crafted::states();
    const auto find = [&] (const char* kind) { return *std::find_if (states.begin(), states.end(), [kind] (auto& s) { return juce::String (s.kind) == kind; }); };

    const auto written = crafted::blobAround (find ("as the framework writes it").xmlText);
    restore (written.data(), written.size());
    EXPECT_EQ (processor.getGameState(), juce::String::fromUTF8 ("{\"credits\": 200, \"first\": \"J\xc3\xbcrgen\"}"));
    EXPECT_EQ (fuzz::Snapshot::of (processor).parameters, (std::array<float, 3> { 0.25f, 1.0f, 0.0f }));

    const auto references = crafted::blobAround (find ("the five named entities and decimal references").xmlText);
    restore (references.data(), references.size());
    const juce::juce_wchar first[] { '<', '&', '>', '\'', 0xe4, 0x1f600, 0x10ffff, 0 };
    EXPECT_EQ (processor.getGameState(), "{\"first\": \"" + juce::String (juce::CharPointer_UTF32 (first)) + "\"}");

    const auto foreign = crafted::blobAround (find ("foreign attributes and children, binary data").xmlText);
    restore (foreign.data(), foreign.size());
    EXPECT_TRUE (fuzz::xmlTextOfBlob (fuzz::Snapshot::of (processor).saved)
                     .contains (R"(<Humpenflug extra="1" base64:blob="3.AAAA" game=")"));
    EXPECT_TRUE (fuzz::xmlTextOfBlob (fuzz::Snapshot::of (processor).saved).contains (R"(<Notiz text="Prost"><Mehr/></Notiz>)"));
}

TEST_F (CraftedState, FuzzerFindingsRestoreWithoutACrash)
{
    const auto findings = juce::File (HUMPENFLUG_FUZZ_FINDINGS).findChildFiles (juce::File::findFiles, false, "restore-*;game-state-*");
    ASSERT_FALSE (findings.isEmpty());

    for (const auto& file : findings)
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE (file.loadFileAsData (bytes));
        setDistinctState();
        const auto before = fuzz::Snapshot::of (processor);

        if (file.getFileName().startsWith ("restore-"))
        {
            restore (bytes.getData(), bytes.getSize());
            EXPECT_EQ (fuzz::Snapshot::of (processor), before) << file.getFileName();
        }
        else
        {
            const auto text = juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize());
            fuzz::filterOnSmallStack (processor, text);
            EXPECT_EQ (processor.getGameState(), before.gameState) << file.getFileName();
        }
    }
}
