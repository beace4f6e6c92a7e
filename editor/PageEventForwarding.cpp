#include "PageEventForwarding.h"

#include "EventTrace.h"

#include "core/HumpenflugProcessor.h"

namespace hf
{
namespace
{
// JUCE 9's Linux web view hands an event's texts over byte by byte: each byte of the page's UTF-8
// becomes one character, so "Jürgen" arrives as "JÃ¼rgen". Those characters are the UTF-8 bytes
// again; a text that cannot have come that way is left as it is.
juce::String textFromPage (const juce::String& received)
{
#if JUCE_LINUX
    juce::MemoryOutputStream bytes;

    for (const auto c : received)
    {
        if (c > 0xff)
            return received;

        bytes.writeByte ((char) c);
    }

    if (! juce::CharPointer_UTF8::isValidString (static_cast<const char*> (bytes.getData()), (int) bytes.getDataSize()))
        return received;

    return juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getDataSize());
#else
    return received;
#endif
}
} // namespace

void forwardSfxEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("sfx", payload);

    const auto vol = (double) payload["vol"];
    const auto key = payload["key"].toString();

    processor.playSound (HumpenflugProcessor::soundIndexForKey (key), (float) vol);
}

void forwardMusicEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("music", payload);

    const auto vol = (double) payload["vol"];
    const auto on = (bool) payload["on"];

    processor.setMusic (on, (float) vol);
}

void forwardStateEvent (HumpenflugProcessor& processor, const juce::var& payload)
{
    traceEvent ("state", payload);

    processor.setGameState (textFromPage (payload["json"].toString()));
}
} // namespace hf
