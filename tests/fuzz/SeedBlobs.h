#pragma once

#include "core/HumpenflugProcessor.h"

#include <vector>

namespace fuzz
{
inline juce::MemoryBlock savedState (HumpenflugProcessor& processor)
{
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    return blob;
}

// Game-state texts as the page writes them: a fresh game, one in progress with names.
inline std::vector<juce::String> seedGameStateTexts()
{
    return { R"({"credits":0,"throwCount":0,"nextTier":200,"muted":false,"first":"","last":"","contest":false})",
             juce::String::fromUTF8 (R"({"credits":420,"throwCount":37,"nextTier":600,"muted":false,"first":"Jürgen","last":"Müller","contest":true})") };
}

// Real saved blobs: a fresh one, one with progress and changed levels, one with the root tag in
// capitals and extra tree content.
inline std::vector<juce::MemoryBlock> seedBlobs()
{
    HumpenflugProcessor fresh;
    std::vector<juce::MemoryBlock> seeds { savedState (fresh) };

    HumpenflugProcessor played;
    played.setGameState (seedGameStateTexts()[1]);
    played.editorWidth = 1333;

    for (auto* parameter : played.getParameters())
        parameter->setValueNotifyingHost (0.3f);

    seeds.push_back (savedState (played));

    auto xml = juce::AudioProcessor::getXmlFromBinary (seeds.back().getData(), (int) seeds.back().getSize());
    xml->setTagName ("HUMPENFLUG");
    xml->setAttribute ("extra", "kept");
    xml->createNewChildElement ("Note")->setAttribute ("text", "<&>\"");
    juce::MemoryBlock odd;
    juce::AudioProcessor::copyXmlToBinary (*xml, odd);
    seeds.push_back (odd);

    return seeds;
}
} // namespace fuzz
