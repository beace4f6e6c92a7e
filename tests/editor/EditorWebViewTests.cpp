// The editor with the real web view (WebKitGTK), on an X display: the page loads from the
// compiled-in resources, reports its state, takes the stored state back, restarts on request and
// starts the music at the first click; a web engine that dies or cannot start harms nothing else
// and leaves no busy thread behind.

#include "EditorTestSupport.h"
#include "WebViewSupport.h"
#include "WebViewTestTrace.h"

#include "core/HumpenflugProcessor.h"

#include <signal.h>

namespace
{
constexpr int pageTimeoutMs = 60000;
constexpr double sampleRate = 44100.0;
constexpr int blockSize = 512;

float peakOfNextBlocks (HumpenflugProcessor& processor, int numBlocks)
{
    float peak = 0.0f;
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int i = 0; i < numBlocks; ++i)
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
        peak = juce::jmax (peak, buffer.getMagnitude (0, blockSize));
    }

    return peak;
}

// The trace lines of one event kind written since a given line count.
juce::StringArray newTraceLines (int since, const juce::String& id)
{
    juce::StringArray found;
    const auto lines = hftest::traceLines();

    for (int i = since; i < lines.size(); ++i)
        if (lines[i].startsWith (id + " "))
            found.add (lines[i]);

    return found;
}

juce::var storedState (HumpenflugProcessor& processor)
{
    return juce::JSON::parse (processor.getGameState());
}

class EditorWithWebView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }

    // Only the tests that listen to the output prepare it: resampling the sounds takes seconds.
    void prepareAudio() { processor.prepareToPlay (sampleRate, blockSize); }

    bool waitForVisiblePage (HumpenflugEditor& editor)
    {
        return hftest::pumpUntil ([&] { auto* view = hftest::findGameView (editor); return view != nullptr && view->isVisible(); },
                                  pageTimeoutMs);
    }

    bool waitForStateEvents (int since, int count)
    {
        return hftest::pumpUntil ([&] { return newTraceLines (since, "state").size() >= count; }, pageTimeoutMs);
    }

    HumpenflugProcessor processor;
};

TEST_F (EditorWithWebView, OpensAtTheStoredWidth)
{
    const std::pair<int, int> sizes[] = { { 960, 720 }, { 720, 570 }, { 1200, 870 } };

    for (const auto& [width, height] : sizes)
    {
        processor.editorWidth = width;
        hftest::EditorWindow window (processor);
        EXPECT_EQ (window.editor().getWidth(), width);
        EXPECT_EQ (window.editor().getHeight(), height);
        EXPECT_EQ (processor.editorWidth.load(), width);
        EXPECT_FALSE (hftest::findGameView (window.editor())->isVisible());
    }
}

TEST_F (EditorWithWebView, ThePageLoadsAndReportsAFreshState)
{
    const auto since = hftest::traceLines().size();
    hftest::EditorWindow window (processor);

    ASSERT_TRUE (waitForVisiblePage (window.editor()));
    EXPECT_EQ (hftest::findGameView (window.editor())->getBounds(), window.editor().getGameArea());

    ASSERT_TRUE (waitForStateEvents (since, 1));
    const auto first = newTraceLines (since, "state")[0];
    EXPECT_TRUE (first.startsWith ("state {\"json\": \"{")) << first;

    const auto state = storedState (processor);
    EXPECT_EQ ((int) state["credits"], 0);
    EXPECT_EQ ((int) state["throwCount"], 0);
    EXPECT_EQ ((int) state["nextTier"], 200);
    EXPECT_FALSE ((bool) state["muted"]);

    // The page's own texts arrive as UTF-8: the web view gets no charset with the page.
    juce::String shownThrows;
    hftest::findGameView (window.editor())->evaluateJavascript (
        "document.body.innerText.match(/\\d+ W\\S+rfe/)[0]",
        [&] (juce::WebBrowserComponent::EvaluationResult result)
        {
            if (const auto* value = result.getResult())
                shownThrows = value->toString();
        });
    ASSERT_TRUE (hftest::pumpUntil ([&] { return shownThrows.isNotEmpty(); }, pageTimeoutMs));
    EXPECT_EQ (shownThrows, juce::String (juce::CharPointer_UTF8 ("0 W\xc3\xbcrfe")));
}

TEST_F (EditorWithWebView, TheStoredStateComesBackAndRestartResetsIt)
{
    processor.setGameState (R"({"credits": 400, "throwCount": 7, "nextTier": 600, "muted": false, "first": "Resi", "last": "Huber", "contest": true})");

    const auto since = hftest::traceLines().size();
    hftest::EditorWindow window (processor);
    ASSERT_TRUE (waitForStateEvents (since, 1));

    auto state = storedState (processor);
    EXPECT_EQ ((int) state["credits"], 400);
    EXPECT_EQ ((int) state["throwCount"], 7);
    EXPECT_EQ ((int) state["nextTier"], 600);
    EXPECT_EQ (state["first"].toString(), "Resi");
    EXPECT_EQ (state["last"].toString(), "Huber");
    EXPECT_TRUE ((bool) state["contest"]);

    auto* restart = hftest::findButton (window.editor(), "Neu starten");
    ASSERT_NE (restart, nullptr);
    restart->triggerClick();

    ASSERT_TRUE (waitForStateEvents (since, 2));
    state = storedState (processor);
    EXPECT_EQ ((int) state["credits"], 0);
    EXPECT_EQ ((int) state["throwCount"], 0);
    EXPECT_EQ ((int) state["nextTier"], 200);
    EXPECT_EQ (state["first"].toString(), "Resi");   // the player's name survives a new game
}

TEST_F (EditorWithWebView, AClickIntoThePageMakesTheMusicAudible)
{
    prepareAudio();
    const auto since = hftest::traceLines().size();
    hftest::EditorWindow window (processor);
    ASSERT_TRUE (waitForVisiblePage (window.editor()));
    ASSERT_TRUE (waitForStateEvents (since, 1));

    EXPECT_EQ (peakOfNextBlocks (processor, 20), 0.0f);

    auto* view = hftest::findGameView (window.editor());
    ASSERT_TRUE (hftest::clickOnScreen (view->getScreenBounds().getCentre()));
    ASSERT_TRUE (hftest::pumpUntil ([&] { return newTraceLines (since, "music").size() > 0; }, pageTimeoutMs));
    EXPECT_EQ (newTraceLines (since, "music")[0], "music {\"on\": true, \"vol\": 0.9}");

    EXPECT_GT (peakOfNextBlocks (processor, 50), 0.01f);

    // Closing the editor fades the music out.
    window.close();
    peakOfNextBlocks (processor, 50);
    EXPECT_EQ (peakOfNextBlocks (processor, 5), 0.0f);
}

TEST_F (EditorWithWebView, AKilledWebEngineLeavesEditorAndAudioWorking)
{
    prepareAudio();

    for (const bool afterLoading : { false, true })
    {
        SCOPED_TRACE (afterLoading ? "killed after the page loaded" : "killed before the page loaded");
        const auto since = hftest::traceLines().size();
        hftest::EditorWindow window (processor);
        auto& editor = window.editor();

        // The editor's first paint (fonts and caches still cold) is done now, not in the measured
        // time below.
        if (auto* peer = editor.getPeer())
            peer->performAnyPendingRepaintsNow();

        // The view also shows for the blank page that the engine loads first: only the page's own
        // report tells that the game page runs.
        if (afterLoading)
        {
            ASSERT_TRUE (waitForVisiblePage (editor));
            ASSERT_TRUE (waitForStateEvents (since, 1));
        }

        const auto helpers = hftest::webViewHelperProcesses();
        ASSERT_FALSE (helpers.isEmpty());
        for (const auto pid : helpers)
            kill (pid, SIGKILL);

        // With nothing left to talk to, the process goes quiet: less than a tenth of a core while
        // the message loop runs. The first second lets the rest of the editor's start-up settle,
        // which the kill before loading falls into.
        hftest::pumpFor (1000);
        const auto cpuBefore = hftest::processCpuSeconds();
        hftest::pumpFor (2000);
        EXPECT_LT (hftest::processCpuSeconds() - cpuBefore, 0.2) << "processor seconds used in 2 s";

        EXPECT_EQ (hftest::findGameView (editor)->isVisible(), afterLoading);

        // Everything that talks to the dead engine, then the rest of the editor.
        hftest::findButton (editor, "Neu starten")->triggerClick();
        editor.setSize (1200, HumpenflugEditor::heightForWidth (1200));
        hftest::pumpFor (300);
        EXPECT_EQ (processor.editorWidth.load(), 1200);
        EXPECT_FALSE (editor.createComponentSnapshot (editor.getLocalBounds()).isNull());

        processor.setMusic (true, 0.9f);
        EXPECT_GT (peakOfNextBlocks (processor, 50), 0.01f);
        window.close();
        processor.setMusic (false, 0.0f);
        peakOfNextBlocks (processor, 50);
    }
}

// Run without any display: the web engine's helper cannot start.
TEST (WithoutDisplay, TheEditorAndTheAudioWorkWithoutAWebEngine)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty())
        GTEST_SKIP() << "needs a process without an X display";

    HumpenflugProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    hftest::EditorWindow window (processor);
    auto& editor = window.editor();
    EXPECT_EQ (editor.getWidth(), 960);
    EXPECT_EQ (editor.getHeight(), 720);

    hftest::pumpFor (2000);
    EXPECT_FALSE (hftest::findGameView (editor)->isVisible());

    hftest::findButton (editor, "Neu starten")->triggerClick();
    hftest::pumpFor (300);
    EXPECT_FALSE (editor.createComponentSnapshot (editor.getLocalBounds()).isNull());

    processor.setMusic (true, 0.9f);
    EXPECT_GT (peakOfNextBlocks (processor, 50), 0.01f);
    window.close();
}
} // namespace
