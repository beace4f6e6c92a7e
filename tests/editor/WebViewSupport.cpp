#include "WebViewSupport.h"

#include <juce_events/native/juce_EventLoopInternal_linux.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <time.h>

extern "C" int juce_gtkWebkitMain (int argc, const char* const* argv);

namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace hftest
{
namespace
{
juce::JUCEApplicationBase* noApplication() { return nullptr; }

// Sleeps until one of the message loop's file descriptors (X events, posted messages, timers) has
// something to read, at most the given time: idles as a host's event loop does, without waking
// the process up hundreds of times a second.
void waitForEvents (int maxMs)
{
    std::vector<pollfd> descriptors;

    for (const auto fd : juce::LinuxEventLoopInternal::getRegisteredFds())
        descriptors.push_back ({ fd, POLLIN, 0 });

    poll (descriptors.data(), (nfds_t) descriptors.size(), maxMs);
}

// /proc files report a size of 0, so they are read as streams.
std::string readAll (const juce::File& file)
{
    std::ifstream in (file.getFullPathName().toStdString(), std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>());
}
} // namespace

std::optional<int> runAsWebViewHelperIfAsked (int argc, char** argv)
{
    if (argc >= 2 && std::strcmp (argv[1], "--juce-gtkwebkitfork-child") == 0)
        return juce_gtkWebkitMain (argc, argv);

    // A program (unlike a plug-in) starts the helper from its own executable, with the argument
    // handled above; the instance function itself is never called.
    juce::JUCEApplicationBase::createInstance = &noApplication;
    return std::nullopt;
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;

        // Conditions that change without a message (another process's state) are still seen
        // within a few milliseconds.
        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            waitForEvents (10);
    }

    return true;
}

void pumpFor (int milliseconds)
{
    pumpUntil ([] { return false; }, milliseconds);
}

HumpenflugEditor::GameView* findGameView (juce::Component& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* view = dynamic_cast<HumpenflugEditor::GameView*> (child))
            return view;

    return nullptr;
}

juce::TextButton* findButton (juce::Component& editor, const juce::String& text)
{
    for (auto* child : editor.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            if (button->getButtonText() == text)
                return button;

    return nullptr;
}

juce::Array<int> childProcesses()
{
    juce::Array<int> children;
    const auto self = std::to_string (getpid());

    for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc"), false, "*", juce::File::findDirectories))
    {
        const auto folder = entry.getFile();
        const auto pid = folder.getFileName().getIntValue();

        if (pid <= 0)
            continue;

        // "pid (name) state ppid ...": the name may hold blanks, so read on from the last ')'.
        const auto statLine = readAll (folder.getChildFile ("stat"));
        const auto nameEnd = statLine.rfind (')');

        if (nameEnd == std::string::npos)
            continue;

        std::istringstream stat (statLine.substr (nameEnd + 1));
        std::string state, parent;
        stat >> state >> parent;

        if (parent == self)
            children.add (pid);
    }

    return children;
}

juce::Array<int> webViewHelperProcesses()
{
    juce::Array<int> helpers;

    for (const auto pid : childProcesses())
        if (readAll (juce::File ("/proc/" + juce::String (pid) + "/cmdline")).find ("--juce-gtkwebkitfork-child") != std::string::npos)
            helpers.add (pid);

    return helpers;
}

double processCpuSeconds()
{
    timespec used {};
    clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &used);
    return (double) used.tv_sec + (double) used.tv_nsec * 1.0e-9;
}

bool clickOnScreen (juce::Point<int> screenPosition)
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return false;

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    const bool ok = XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor);

    if (ok)
    {
        XTestFakeMotionEvent (display, -1, screenPosition.x, screenPosition.y, CurrentTime);
        XTestFakeButtonEvent (display, 1, True, CurrentTime);
        XTestFakeButtonEvent (display, 1, False, 30);
        XSync (display, False);
    }

    XCloseDisplay (display);
    return ok;
}

EditorWindow::EditorWindow (HumpenflugProcessor& processorToUse)
    : processor (processorToUse),
      editorComponent (dynamic_cast<HumpenflugEditor*> (processor.createEditorAndMakeActive()))
{
    jassert (editorComponent != nullptr);

    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr)
    {
        editorComponent->setTopLeftPosition (0, 0);
        editorComponent->addToDesktop (0);
        editorComponent->setVisible (true);
    }
}

EditorWindow::~EditorWindow() { close(); }

void EditorWindow::close()
{
    if (editorComponent == nullptr)
        return;

    // As a plug-in wrapper does: tell the processor first, then delete the editor.
    processor.editorBeingDeleted (editorComponent.get());
    editorComponent.reset();
}
} // namespace hftest
