#pragma once

#include "editor/HumpenflugEditor.h"

#include <functional>
#include <memory>

// Helpers for running the editor with the real web view: the program's own main, the message
// loop, the web engine's helper process and real mouse clicks on the X display.
namespace hftest
{
// Call first in main(). When this process was started as the web view's helper it runs the helper
// and returns its exit code; otherwise it makes the web view start its helper from this
// executable (as in the standalone program) and returns nothing.
std::optional<int> runAsWebViewHelperIfAsked (int argc, char** argv);

// Runs the message loop until the condition holds or the time is up; returns the condition.
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs);

// Runs the message loop for a while, for checks that something does not happen.
void pumpFor (int milliseconds);

HumpenflugEditor::GameView* findGameView (juce::Component& editor);
juce::TextButton* findButton (juce::Component& editor, const juce::String& text);

// Process ids of the processes this process started, ended ones nobody has waited for included.
juce::Array<int> childProcesses();

// Process ids of the web view's helper processes started by this process.
juce::Array<int> webViewHelperProcesses();

// The processor time that all threads of this process have used so far, in seconds.
double processCpuSeconds();

// Presses and releases the left mouse button at a screen position, as a user would.
bool clickOnScreen (juce::Point<int> screenPosition);

// The editor in a window of its own on the desktop, closed (editor first) when it goes.
class EditorWindow
{
public:
    explicit EditorWindow (HumpenflugProcessor& processor);
    ~EditorWindow();

    HumpenflugEditor& editor() { return *editorComponent; }
    void close();

private:
    HumpenflugProcessor& processor;
    std::unique_ptr<HumpenflugEditor> editorComponent;
};
} // namespace hftest
