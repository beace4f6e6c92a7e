// Opens the editor with the game page in a window on the X display, waits until the page shows,
// and saves what the screen shows of the window as a PNG (needs ImageMagick's import).
//
//   xvfb-run -a -s "-screen 0 2560x1800x24" humpenflug_editor_shot WIDTH OUT.png [SETTLE_MS]

#include "core/HumpenflugProcessor.h"

#include "WebViewSupport.h"

#include <iostream>

namespace
{
// Saves what the screen shows of this area as a PNG, with ImageMagick's import.
bool saveScreenArea (juce::Rectangle<int> area, const juce::File& output)
{
    const auto geometry = juce::String (area.getWidth()) + "x" + juce::String (area.getHeight())
                        + "+" + juce::String (area.getX()) + "+" + juce::String (area.getY());
    juce::ChildProcess import;

    if (! import.start (juce::StringArray { "import", "-window", "root", "-crop", geometry, "+repage",
                                            output.getFullPathName() }))
        return false;

    const auto said = import.readAllProcessOutput();

    if (import.waitForProcessToFinish (30000) && import.getExitCode() == 0 && output.existsAsFile())
        return true;

    std::cerr << "ImageMagick's import failed: " << said << "\n";
    return false;
}
} // namespace

int main (int argc, char** argv)
{
    if (const auto helperResult = hftest::runAsWebViewHelperIfAsked (argc, argv))
        return *helperResult;

    if (argc < 3)
    {
        std::cerr << "usage: humpenflug_editor_shot WIDTH OUT.png [SETTLE_MS]\n";
        return 2;
    }

    const auto width = juce::String (argv[1]).getIntValue();
    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    const auto settleMs = argc > 3 ? juce::String (argv[3]).getIntValue() : 4000;

    juce::ScopedJuceInitialiser_GUI juce;
    int result = 1;
    {
        HumpenflugProcessor processor;
        processor.editorWidth = width;
        hftest::EditorWindow window (processor);
        auto& editor = window.editor();

        const bool shown = hftest::pumpUntil ([&] { auto* view = hftest::findGameView (editor); return view != nullptr && view->isVisible(); },
                                              60000);
        hftest::pumpFor (settleMs);

        output.deleteFile();

        if (saveScreenArea (editor.getScreenBounds(), output))
        {
            std::cout << "editor " << editor.getWidth() << " x " << editor.getHeight()
                      << (shown ? ", page shown" : ", page NOT shown") << " -> " << output.getFullPathName() << "\n";
            result = shown ? 0 : 1;
        }
    }

    return result;
}
