// Saving and restoring the plug-in state, and the game-state text the page reports.

#include "core/HumpenflugProcessor.h"
#include "PlainJson.h"
#include "PlainXml.h"
#include "ReaderLimits.h"

#include <cmath>
#include <limits>
#include <optional>

namespace
{
// The page's progress keys, in the order they are stored.
constexpr const char* gameStateKeys[] = { "credits", "throwCount", "nextTier", "muted", "first", "last", "contest" };

const juce::Identifier gameProperty ("game");
const juce::Identifier widthProperty ("width");
const juce::Identifier idProperty ("id");
const juce::Identifier valueProperty ("value");

// The text's leading decimal integer (blanks, an optional sign, digits; 0 when there is none).
// Saturates instead of wrapping, so an absurdly large stored width still clamps to the top.
int leadingInteger (const juce::String& text)
{
    auto s = text.getCharPointer().findEndOfWhitespace();
    const auto negative = *s == '-';

    if (*s == '-' || *s == '+')
        ++s;

    juce::int64 value = 0;

    for (auto c = *s; c >= '0' && c <= '9'; c = *++s)
        value = juce::jmin (value * 10 + (c - '0'), (juce::int64) std::numeric_limits<int>::max());

    return (int) (negative ? -value : value);
}

// What the filter stores for a game-state text, or nothing when it refuses the text: the seven
// keys in their order, written by the framework's JSON writer.
std::optional<juce::String> storedGameState (const juce::String& text)
{
    // A report of megabytes would keep the message thread busy; a real one has a few hundred bytes.
    if (text.getNumBytesAsUTF8() > (size_t) hf::maxGameStateBytes || ! hf::isPlainJsonObject (text))
        return {};

    const auto parsed = juce::JSON::parse (text);
    const auto* source = parsed.getDynamicObject();

    if (source == nullptr)
        return {};

    auto filtered = juce::DynamicObject::Ptr (new juce::DynamicObject());

    for (const auto* key : gameStateKeys)
        if (source->hasProperty (key))
            filtered->setProperty (key, source->getProperty (key));

    auto stored = juce::JSON::toString (juce::var (filtered.get()), true);

    // Saved, the text stands in one attribute value, with a reference for every quote and every
    // character outside plain ASCII.
    if (hf::referencesWhenWritten (stored) > hf::maxReferencesPerValue)
        return {};

    return stored;
}
} // namespace

void HumpenflugProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = valueTreeState.copyState();
    state.setProperty (gameProperty, getGameState(), nullptr);
    state.setProperty (widthProperty, editorWidth.load(), nullptr);

    if (auto xml = state.createXml())
    {
        destData.reset();
        copyXmlToBinary (*xml, destData);
    }
}

void HumpenflugProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A project file can carry anything. The framework's XML reader only gets to see text in a
    // plain form in which it builds exactly what the check measured: no nesting that runs it out
    // of stack, no endless entity expansion, nothing that makes it slow.
    const auto xmlText = hf::xmlTextOfStateBlob (data, sizeInBytes);

    if (xmlText.text == nullptr || ! hf::isPlainXml (xmlText.text, xmlText.numBytes))
        return;

    const auto xml = getXmlFromBinary (data, sizeInBytes);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (valueTreeState.state.getType().toString())
        || ! hf::binaryAttributesWithinReaderLimits (*xml))
        return;

    auto state = juce::ValueTree::fromXml (*xml);

    // With a name twice, what is checked below could be another value than the one the
    // parameters take, and the save would keep only one of the two.
    if (! hf::hasDistinctNames (state))
        return;

    const auto gameText = state.getProperty (gameProperty).toString();
    const auto width = state.hasProperty (widthProperty) ? leadingInteger (state[widthProperty].toString())
                                                         : defaultEditorWidth;

    state.removeProperty (gameProperty, nullptr);
    state.removeProperty (widthProperty, nullptr);

    // The framework sets a parameter from every child whose "id" names it, reading "value" as a
    // number. A value of "nan" cannot be clamped and would reach the audio as NaN, and one with
    // an endless exponent overflows the number reader: both count as missing, so the parameter
    // takes its default.
    for (auto child : state)
    {
        if (valueTreeState.getParameter (child[idProperty].toString()) == nullptr)
            continue;

        const auto& value = child[valueProperty];

        if (value.isString() && (! hf::numberWithinReaderLimits (value.toString()) || std::isnan ((double) value)))
            child.removeProperty (valueProperty, nullptr);
    }

    // A state that would save beyond what a restore takes would be lost at the next load.
    if (! savesWithinReaderLimits (state))
        return;

    setGameState (gameText);
    editorWidth.store (juce::jlimit (minEditorWidth, maxEditorWidth, width));
    valueTreeState.replaceState (state);
}

bool HumpenflugProcessor::savesWithinReaderLimits (const juce::ValueTree& state) const
{
    // The save writes "game" and "width" on the document element. Each parameter takes the last
    // child whose "id" names it, and writes its "value" there; one that no child names gets a
    // "PARAM" child of its own with "id" and "value".
    int elementsAdded = 0, attributesAdded = 2;

    for (auto* parameter : getParameters())
    {
        const auto id = static_cast<const juce::AudioProcessorParameterWithID*> (parameter)->paramID;
        juce::ValueTree taken;

        for (const auto& child : state)
            if (child[idProperty].toString() == id)
                taken = child;

        if (! taken.isValid())
        {
            ++elementsAdded;
            attributesAdded += 2;
        }
        else if (! taken.hasProperty (valueProperty))
        {
            ++attributesAdded;
        }
    }

    return hf::savesWithinReaderLimits (state, elementsAdded, attributesAdded);
}

void HumpenflugProcessor::setGameState (const juce::String& text)
{
    const auto stored = storedGameState (text);

    // Only a text that the filter gives back unchanged is kept, so that a saved state restores
    // the same. The writer can write what its reader reads otherwise (a subnormal number comes
    // back as 0) or what is past the limits above.
    if (! stored.has_value() || storedGameState (*stored) != stored)
        return;

    const juce::ScopedLock scope (stateLock);
    gameState = *stored;
}

juce::String HumpenflugProcessor::getGameState() const
{
    const juce::ScopedLock scope (stateLock);
    return gameState;
}
