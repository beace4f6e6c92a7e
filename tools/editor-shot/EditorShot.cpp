// Opens the editor with the game page in a window on the X display, waits until the page shows,
// and saves what the screen shows of the window as a PNG.
//
//   xvfb-run -a -s "-screen 0 2560x1800x24" humpenflug_editor_shot WIDTH OUT.png [SETTLE_MS]

#include "core/HumpenflugProcessor.h"

#include "WebViewSupport.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <iostream>

namespace
{
juce::Image grabScreen (juce::Rectangle<int> area)
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return {};

    auto* xImage = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                              (unsigned int) area.getWidth(), (unsigned int) area.getHeight(), AllPlanes, ZPixmap);
    juce::Image image;

    if (xImage != nullptr)
    {
        image = juce::Image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto p = XGetPixel (xImage, x, y);
                pixels.setPixelColour (x, y, juce::Colour ((juce::uint8) ((p >> 16) & 0xff),
                                                           (juce::uint8) ((p >> 8) & 0xff),
                                                           (juce::uint8) (p & 0xff)));
            }

        XDestroyImage (xImage);
    }

    XCloseDisplay (display);
    return image;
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

        const auto image = grabScreen (editor.getScreenBounds());
        juce::PNGImageFormat png;
        output.deleteFile();

        if (auto stream = output.createOutputStream(); stream != nullptr && image.isValid() && png.writeImageToStream (image, *stream))
        {
            std::cout << "editor " << editor.getWidth() << " x " << editor.getHeight()
                      << (shown ? ", page shown" : ", page NOT shown") << " -> " << output.getFullPathName() << "\n";
            result = shown ? 0 : 1;
        }
    }

    return result;
}
