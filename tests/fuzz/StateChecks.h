#pragma once

#include "SmallStack.h"
#include "core/HumpenflugProcessor.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace fuzz
{
// The restore and the game-state filter, each on the small stack.
inline void restoreOnSmallStack (HumpenflugProcessor& processor, const void* data, size_t size)
{
    onSmallStack ([&] { processor.setStateInformation (data, (int) size); });
}

inline void filterOnSmallStack (HumpenflugProcessor& processor, const juce::String& text)
{
    onSmallStack ([&] { processor.setGameState (text); });
}

// Everything a restore may change: the three parameters, the game-state text, the editor
// width, and the blob the processor would save now (which also holds extra tree content).
struct Snapshot
{
    std::array<float, 3> parameters {};
    juce::String gameState;
    int width = 0;
    juce::MemoryBlock saved;

    static Snapshot of (HumpenflugProcessor& processor)
    {
        Snapshot snapshot;
        const auto& parameters = processor.getParameters();

        for (size_t i = 0; i < snapshot.parameters.size(); ++i)
            snapshot.parameters[i] = static_cast<juce::RangedAudioParameter*> (parameters[(int) i])->convertFrom0to1 (parameters[(int) i]->getValue());

        snapshot.gameState = processor.getGameState();
        snapshot.width = processor.editorWidth.load();
        processor.getStateInformation (snapshot.saved);
        return snapshot;
    }

    bool operator== (const Snapshot& other) const
    {
        return parameters == other.parameters && gameState == other.gameState && width == other.width && saved == other.saved;
    }

};

// The XML text of a blob: the bytes after its 8-byte header, up to the final zero.
inline juce::String xmlTextOfBlob (const juce::MemoryBlock& blob)
{
    return blob.getSize() > 8 ? juce::String::fromUTF8 (static_cast<const char*> (blob.getData()) + 8, (int) blob.getSize() - 8) : juce::String();
}

inline std::ostream& operator<< (std::ostream& out, const Snapshot& snapshot)
{
    return out << "{ musik " << snapshot.parameters[0] << ", geraeusche " << snapshot.parameters[1]
               << ", pegel " << snapshot.parameters[2] << ", width " << snapshot.width
               << ", game " << snapshot.gameState.toStdString() << ", saved "
               << xmlTextOfBlob (snapshot.saved).toStdString() << " }";
}

// A stored game-state text is empty or a one-line JSON object holding only the seven keys, in
// their fixed order.
inline ::testing::AssertionResult isValidStoredGameState (const juce::String& text)
{
    if (text.isEmpty())
        return ::testing::AssertionSuccess();

    if (text.containsAnyOf ("\r\n"))
        return ::testing::AssertionFailure() << "not on one line: " << text;

    const auto parsed = juce::JSON::parse (text);
    const auto* object = parsed.getDynamicObject();

    if (! parsed.isObject() || object == nullptr)
        return ::testing::AssertionFailure() << "not a JSON object: " << text;

    static const juce::StringArray keys { "credits", "throwCount", "nextTier", "muted", "first", "last", "contest" };
    int previous = -1;

    for (const auto& property : object->getProperties())
    {
        const auto index = keys.indexOf (property.name.toString());

        if (index <= previous)
            return ::testing::AssertionFailure() << "unknown, repeated or misplaced key \"" << property.name.toString() << "\" in " << text;

        previous = index;
    }

    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult isValidState (HumpenflugProcessor& processor)
{
    const auto width = processor.editorWidth.load();

    if (width < minEditorWidth || width > maxEditorWidth)
        return ::testing::AssertionFailure() << "width " << width;

    for (auto* parameter : processor.getParameters())
    {
        const auto value = parameter->getValue();

        if (! std::isfinite (value) || value < 0.0f || value > 1.0f)
            return ::testing::AssertionFailure() << parameter->getName (100) << " at " << value;
    }

    return isValidStoredGameState (processor.getGameState());
}

// The start of a blob's XML text, for failure messages.
inline std::string blobText (const juce::MemoryBlock& blob)
{
    return xmlTextOfBlob (blob).substring (0, 3000).toStdString();
}

// What a restore takes, the plug-in's own save gives back whole: the blob restored into a fresh
// processor and saved (first), that restored into another fresh processor and saved again
// (second): the two are the same bytes. A first save the restore refused would come back as the
// fresh processor's own.
inline ::testing::AssertionResult savesWhatRestoresTheSame (const void* data, size_t size)
{
    juce::MemoryBlock first, second;

    {
        HumpenflugProcessor processor;
        restoreOnSmallStack (processor, data, size);
        processor.getStateInformation (first);
    }

    {
        HumpenflugProcessor processor;
        restoreOnSmallStack (processor, first.getData(), first.getSize());
        processor.getStateInformation (second);
    }

    if (first == second)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "saved:   " << blobText (first) << "\nagain:   " << blobText (second);
}

// A game-state text the processor took saves into a blob that restores it unchanged into a
// fresh processor, which saves the same blob.
inline ::testing::AssertionResult gameStateSurvivesSaveAndRestore (HumpenflugProcessor& processor)
{
    juce::MemoryBlock saved, again;
    processor.getStateInformation (saved);

    HumpenflugProcessor other;
    restoreOnSmallStack (other, saved.getData(), saved.getSize());
    other.getStateInformation (again);

    if (other.getGameState() == processor.getGameState() && saved == again)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "stored " << processor.getGameState() << " came back as " << other.getGameState()
                                         << "\nsaved:   " << blobText (saved) << "\nagain:   " << blobText (again);
}

} // namespace fuzz
