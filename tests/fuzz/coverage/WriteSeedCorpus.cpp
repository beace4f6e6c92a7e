// Writes the fuzzers' seed inputs into a folder: real saved state blobs into restore/ and page
// texts into game-state/.
//
//   humpenflug_fuzz_seeds FOLDER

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

    return written ? 0 : 1;
}
