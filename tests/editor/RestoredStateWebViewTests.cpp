// Saved game texts in the real web view (WebKitGTK): whatever game text a restored state carries,
// and whatever name the page reports, the page that the editor opens attaches to its host and
// reports its state. The game text reaches the page inside the web view's start-up script, which
// the web engine drops whole when it is not well-formed UTF-8: no bridge, no saved progress.

#include "EditorTestSupport.h"
#include "WebViewSupport.h"
#include "WebViewTestTrace.h"

#include "CraftedStates.h"
#include "core/HumpenflugProcessor.h"

namespace
{
constexpr int pageTimeoutMs = 60000;

// Under the memory checker this process runs some thirty times slower than on its own.
constexpr int checkedPageTimeoutMs = 240000;

// A saved state whose game text has the given names, written as the framework's writer writes it.
std::string blobWithNames (const char* xmlEscapedFirst, const char* xmlEscapedLast = "Huber")
{
    return crafted::blobAround (crafted::declaration
                                + R"(<Humpenflug game="{&quot;credits&quot;: 120, &quot;throwCount&quot;: 9, )"
                                  R"(&quot;nextTier&quot;: 200, &quot;muted&quot;: false, &quot;first&quot;: &quot;)"
                                + xmlEscapedFirst + R"(&quot;, &quot;last&quot;: &quot;)" + xmlEscapedLast
                                + R"(&quot;, &quot;contest&quot;: true}" width="960"/>)");
}

// The page's state reports since a given trace length.
juce::StringArray stateReportsSince (int traceLinesBefore)
{
    juce::StringArray reports;
    const auto lines = hftest::traceLines();

    for (int i = traceLinesBefore; i < lines.size(); ++i)
        if (lines[i].startsWith ("state "))
            reports.add (lines[i]);

    return reports;
}

// The page's first report comes from its bridge once the game has attached to the host.
bool waitForThePageToAttach (int traceLinesBefore, int timeoutMs = pageTimeoutMs)
{
    return hftest::pumpUntil ([&] { return ! stateReportsSince (traceLinesBefore).isEmpty(); }, timeoutMs);
}

// A script that sends a state report with these names as the page's bridge sends its reports.
juce::String stateReportScript (const juce::String& first, const juce::String& last)
{
    return "window.__JUCE__.backend.emitEvent('state', { json: JSON.stringify({ credits: 160, throwCount: 10,"
           " nextTier: 200, muted: false, first: '" + first + "', last: '" + last + "', contest: true }) })";
}

juce::String evaluate (HumpenflugEditor& editor, const juce::String& script, int timeoutMs = pageTimeoutMs)
{
    // Shared: an answer that comes after the time is up must not write into a finished call.
    auto answer = std::make_shared<std::optional<juce::String>>();
    hftest::findGameView (editor)->evaluateJavascript (script, [answer] (juce::WebBrowserComponent::EvaluationResult result)
    {
        *answer = result.getResult() != nullptr ? result.getResult()->toString() : juce::String ("(no result)");
    });
    hftest::pumpUntil ([&] { return answer->has_value(); }, timeoutMs);
    return answer->value_or ("(no answer)");
}

// What the page shows in its credits counter.
juce::String shownCredits (HumpenflugEditor& editor)
{
    return evaluate (editor, "document.getElementById('credits').textContent");
}

bool hasDisplay() { return juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty(); }

struct RestoredName
{
    const char* kind;
    const char* xmlEscapedName;
    int credits;                 // what the page shows and reports after the restore
    const char* storedFirstUtf8; // the name the stored state holds afterwards
};

void PrintTo (const RestoredName& row, std::ostream* out) { *out << row.kind; }

class RestoredStateInWebView : public ::testing::TestWithParam<RestoredName>
{
protected:
    void SetUp() override
    {
        if (! hasDisplay())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }

    HumpenflugProcessor processor;
};

TEST_P (RestoredStateInWebView, ThePageAttachesAndReportsItsState)
{
    const auto& row = GetParam();
    const auto blob = blobWithNames (row.xmlEscapedName);
    processor.setStateInformation (blob.data(), (int) blob.size());

    const auto traceLinesBefore = hftest::traceLines().size();
    hftest::EditorWindow window (processor);

    ASSERT_TRUE (waitForThePageToAttach (traceLinesBefore)) << "the page never attached to its host";

    const auto stored = processor.getGameState();
    const auto state = juce::JSON::parse (stored);
    EXPECT_EQ ((int) state["credits"], row.credits) << stored;
    EXPECT_EQ (state["first"].toString(), juce::String::fromUTF8 (row.storedFirstUtf8)) << stored;
    EXPECT_EQ (shownCredits (window.editor()), juce::String (row.credits));
}

INSTANTIATE_TEST_SUITE_P (
    SavedNames, RestoredStateInWebView,
    ::testing::Values (
        // A surrogate code point is no character: the state is refused, the game starts fresh.
        RestoredName { "surrogate code point", "&#55357;x", 0, "" },
        // A character beyond the first plane, as the writer writes it: one reference.
        RestoredName { "emoji", "&#128512;x", 120, "\xf0\x9f\x98\x80x" }),
    [] (const auto& rowInfo) { return juce::String (rowInfo.param.kind).replaceCharacter (' ', '_').toStdString(); });

// The page writes a lone surrogate in its report as a JSON escape; the report is refused whole, so
// the stored state stays one that the next editor's page takes.
TEST (ReportedStateInWebView, ANameWithALoneSurrogateLeavesARestorableState)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";

    HumpenflugProcessor processor;
    processor.setGameState (R"({"credits": 120, "throwCount": 9, "nextTier": 200, "muted": false, "first": "Resi", "last": "Huber", "contest": true})");
    juce::MemoryBlock saved;

    {
        const auto traceLinesBefore = hftest::traceLines().size();
        hftest::EditorWindow window (processor);
        ASSERT_TRUE (waitForThePageToAttach (traceLinesBefore));

        evaluate (window.editor(), stateReportScript ("Resi\\ud83d", "Huber") + "; true");
        ASSERT_TRUE (hftest::pumpUntil ([&] { return stateReportsSince (traceLinesBefore).joinIntoString ("\n").contains ("160"); },
                                        pageTimeoutMs));

        const auto state = juce::JSON::parse (processor.getGameState());
        EXPECT_EQ ((int) state["credits"], 120) << processor.getGameState();
        EXPECT_EQ (state["first"].toString(), "Resi") << processor.getGameState();
        processor.getStateInformation (saved);
    }

    HumpenflugProcessor next;
    next.setStateInformation (saved.getData(), (int) saved.getSize());
    const auto traceLinesBefore = hftest::traceLines().size();
    hftest::EditorWindow window (next);
    ASSERT_TRUE (waitForThePageToAttach (traceLinesBefore)) << "the page never attached to its host";
    EXPECT_EQ (shownCredits (window.editor()), "120");
}

// Every message between the plug-in and the web view's helper goes through a pipe as its length in
// bytes and its bytes. Names with umlauts, a euro sign and an emoji (characters of two, three and
// four bytes) travel in both directions: to the page in the start-up script with the saved game
// text, back in the page's reports and in an evaluation's answer. ctest runs this test under
// valgrind (editor_webview_memcheck), which fails the run on any read past the end of a message.
TEST (PageMessagesWithUmlauts, ArriveWholeInBothDirections)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";

    HumpenflugProcessor processor;
    const auto blob = blobWithNames ("J&#252;rgen", "M&#252;ller");
    processor.setStateInformation (blob.data(), (int) blob.size());

    const auto traceLinesBefore = hftest::traceLines().size();
    hftest::EditorWindow window (processor);
    ASSERT_TRUE (waitForThePageToAttach (traceLinesBefore, checkedPageTimeoutMs)) << "the page never attached to its host";

    // The page's first report gives back the names it was given.
    auto state = juce::JSON::parse (processor.getGameState());
    EXPECT_EQ (state["first"].toString(), juce::String::fromUTF8 ("J\xc3\xbcrgen")) << processor.getGameState();
    EXPECT_EQ (state["last"].toString(), juce::String::fromUTF8 ("M\xc3\xbcller")) << processor.getGameState();

    // The script carries them raw, as UTF-8; the page's answer comes back the same way.
    const auto reportedLast = juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x8d\xba");
    const auto title = juce::String::fromUTF8 ("\xc3\x84pfel \xf0\x9f\x8d\xba");
    const auto script = stateReportScript (juce::String::fromUTF8 ("J\xc3\xb6rg"), reportedLast) + "; document.title = '" + title + "'";
    EXPECT_EQ (evaluate (window.editor(), script, checkedPageTimeoutMs), title);

    ASSERT_TRUE (hftest::pumpUntil ([&] { return processor.getGameState().contains ("160"); }, checkedPageTimeoutMs));
    state = juce::JSON::parse (processor.getGameState());
    EXPECT_EQ (state["first"].toString(), juce::String::fromUTF8 ("J\xc3\xb6rg")) << processor.getGameState();
    EXPECT_EQ (state["last"].toString(), reportedLast) << processor.getGameState();
}
} // namespace
