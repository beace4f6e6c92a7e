// Saving and restoring the plug-in state, and the game-state text the page reports.

#include "core/HumpenflugProcessor.h"
#include "PlainJson.h"
#include "PlainXml.h"
#include "ReaderLimits.h"

#include <cmath>
#include <limits>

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
    // parameters take.
    if (! hf::hasUniquePropertyNames (state))
        return;

    setGameState (state.getProperty (gameProperty).toString());

    const auto width = state.hasProperty (widthProperty) ? leadingInteger (state[widthProperty].toString())
                                                         : defaultEditorWidth;
    editorWidth.store (juce::jlimit (minEditorWidth, maxEditorWidth, width));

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

    valueTreeState.replaceState (state);
}

void HumpenflugProcessor::setGameState (const juce::String& text)
{
    if (! hf::isPlainJsonObject (text))
        return;

    const auto parsed = juce::JSON::parse (text);
    const auto* source = parsed.getDynamicObject();

    if (source == nullptr)
        return;

    auto filtered = juce::DynamicObject::Ptr (new juce::DynamicObject());

    for (const auto* key : gameStateKeys)
        if (source->hasProperty (key))
            filtered->setProperty (key, source->getProperty (key));

    const auto stored = juce::JSON::toString (juce::var (filtered.get()), true);

    const juce::ScopedLock scope (stateLock);
    gameState = stored;
}

juce::String HumpenflugProcessor::getGameState() const
{
    const juce::ScopedLock scope (stateLock);
    return gameState;
}
