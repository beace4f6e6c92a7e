// Writes the fuzzers' seed inputs into a folder: real saved state blobs into restore/ and page
// texts into game-state/, and one of each nested far too deep.
//
//   humpenflug_fuzz_seeds FOLDER

#include "../RandomInput.h"
#include "../SeedBlobs.h"

#include <cstdio>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    bool written = true;
    int index = 0;

    for (const auto& blob : fuzz::seedBlobs())
    {
        const auto file = folder.getChildFile ("restore").getChildFile ("saved-" + juce::String (++index));
        written = written && file.getParentDirectory().createDirectory() && file.replaceWithData (blob.getData(), blob.getSize());
    }

    for (const auto& text : fuzz::seedGameStateTexts())
    {
        const auto file = folder.getChildFile ("game-state").getChildFile ("page-" + juce::String (++index));
        written = written && file.getParentDirectory().createDirectory() && file.replaceWithText (text, false, false, nullptr);
    }

    // Nesting far past the limits, which the fuzzers' small stack would not survive: mutations
    // start next to it, not thousands of steps away.
    const auto deepBlob = fuzz::frameXml (R"(<?xml version="1.0" encoding="UTF-8"?> <Humpenflug game="" width="960"><a></a>)"
                                          + juce::String::repeatedString ("<d>", 2500) + "</Humpenflug>");
    written = written && folder.getChildFile ("restore").getChildFile ("deep").replaceWithData (deepBlob.getData(), deepBlob.getSize());

    const auto deepText = "{\"credits\":" + juce::String::repeatedString ("[", 7000) + "}";
    written = written && folder.getChildFile ("game-state").getChildFile ("deep").replaceWithText (deepText, false, false, nullptr);

    return written ? 0 : 1;
}
