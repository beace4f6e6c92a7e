#pragma once

#include "SmallStack.h"
#include "core/HumpenflugProcessor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <iomanip>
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
    std::array<float, 3> parameters {};   // each parameter's own value, in its units, as the audio reads it
    juce::String gameState;
    int width = 0;
    juce::MemoryBlock saved;

    static Snapshot of (HumpenflugProcessor& processor)
    {
        Snapshot snapshot;
        const auto& parameters = processor.getParameters();

        for (size_t i = 0; i < snapshot.parameters.size(); ++i)
            snapshot.parameters[i] = static_cast<juce::AudioParameterFloat*> (parameters[(int) i])->get();

        snapshot.gameState = processor.getGameState();
        snapshot.width = processor.editorWidth.load();
        processor.getStateInformation (snapshot.saved);
        return snapshot;
    }

    // Parameter values compare bit for bit: a restore must give back exactly what the audio used.
    bool operator== (const Snapshot& other) const
    {
        return std::memcmp (parameters.data(), other.parameters.data(), sizeof (parameters)) == 0
            && gameState == other.gameState && width == other.width && saved == other.saved;
    }
};

// The XML text of a blob: the bytes after its 8-byte header, up to the final zero.
inline juce::String xmlTextOfBlob (const juce::MemoryBlock& blob)
{
    return blob.getSize() > 8 ? juce::String::fromUTF8 (static_cast<const char*> (blob.getData()) + 8, (int) blob.getSize() - 8) : juce::String();
}

inline std::ostream& operator<< (std::ostream& out, const Snapshot& snapshot)
{
    return out << std::setprecision (9) << "{ musik " << snapshot.parameters[0] << ", geraeusche " << snapshot.parameters[1]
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
// processor, and what that one saves restored into another fresh processor, give the same
// parameters (bit for bit), game-state text and width, and save the same bytes. A first save the
// restore refused would come back as the fresh processor's own.
inline ::testing::AssertionResult savesWhatRestoresTheSame (const void* data, size_t size)
{
    HumpenflugProcessor first;
    restoreOnSmallStack (first, data, size);
    const auto restored = Snapshot::of (first);

    HumpenflugProcessor second;
    restoreOnSmallStack (second, restored.saved.getData(), restored.saved.getSize());
    const auto restoredAgain = Snapshot::of (second);

    if (restoredAgain == restored)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "restored:       " << restored << "\nrestored again: " << restoredAgain;
}

// A game-state text the processor took saves into a blob that restores it, and everything else
// the processor holds, unchanged into a fresh processor, which saves the same blob.
inline ::testing::AssertionResult gameStateSurvivesSaveAndRestore (HumpenflugProcessor& processor)
{
    const auto kept = Snapshot::of (processor);

    HumpenflugProcessor other;
    restoreOnSmallStack (other, kept.saved.getData(), kept.saved.getSize());
    const auto restored = Snapshot::of (other);

    if (restored == kept)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "kept:     " << kept << "\nrestored: " << restored;
}

} // namespace fuzz
