// A restored plug-in state in the real web view (WebKitGTK): whatever game text a saved state
// carries, the page that the editor opens attaches to its host and reports its state. The game
// text reaches the page inside the web view's start-up script, which the web engine drops whole
// when it is not well-formed UTF-8: no bridge, no saved progress, no events.

#include "EditorTestSupport.h"
#include "WebViewSupport.h"
#include "WebViewTestTrace.h"

#include "CraftedStates.h"
#include "core/HumpenflugProcessor.h"

namespace
{
constexpr int pageTimeoutMs = 60000;

// A saved state whose game text has the given name, written as the framework's writer writes it.
std::string blobWithFirstName (const char* xmlEscapedName)
{
    return crafted::blobAround (crafted::declaration
                                + R"(<Humpenflug game="{&quot;credits&quot;: 120, &quot;throwCount&quot;: 9, )"
                                  R"(&quot;nextTier&quot;: 200, &quot;muted&quot;: false, &quot;first&quot;: &quot;)"
                                + xmlEscapedName
                                + R"(&quot;, &quot;last&quot;: &quot;Huber&quot;, &quot;contest&quot;: true}" width="960"/>)");
}

int stateEventsSince (int traceLinesBefore)
{
    const auto lines = hftest::traceLines();
    int count = 0;

    for (int i = traceLinesBefore; i < lines.size(); ++i)
        if (lines[i].startsWith ("state "))
            ++count;

    return count;
}

// What the page shows in its credits counter.
juce::String shownCredits (HumpenflugEditor& editor)
{
    std::optional<juce::String> shown;
    hftest::findGameView (editor)->evaluateJavascript ("document.getElementById('credits').textContent",
                                                       [&] (juce::WebBrowserComponent::EvaluationResult result)
                                                       {
                                                           shown = result.getResult() != nullptr ? result.getResult()->toString()
                                                                                                 : juce::String ("(no result)");
                                                       });
    hftest::pumpUntil ([&] { return shown.has_value(); }, pageTimeoutMs);
    return shown.value_or ("(no answer)");
}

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
        if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }

    HumpenflugProcessor processor;
};

TEST_P (RestoredStateInWebView, ThePageAttachesAndReportsItsState)
{
    const auto& row = GetParam();
    const auto blob = blobWithFirstName (row.xmlEscapedName);
    processor.setStateInformation (blob.data(), (int) blob.size());

    const auto traceLinesBefore = hftest::traceLines().size();
    hftest::EditorWindow window (processor);

    // The page's first report comes from its bridge once the game has attached to the host.
    ASSERT_TRUE (hftest::pumpUntil ([&] { return stateEventsSince (traceLinesBefore) > 0; }, pageTimeoutMs))
        << "the page never attached to its host";

    const auto stored = processor.getGameState();
    const auto state = juce::JSON::parse (stored);
    EXPECT_EQ ((int) state["credits"], row.credits) << stored;
    EXPECT_EQ (state["first"].toString(), juce::String::fromUTF8 (row.storedFirstUtf8)) << stored;
    EXPECT_EQ (shownCredits (window.editor()), juce::String (row.credits));
}

INSTANTIATE_TEST_SUITE_P (
    Names, RestoredStateInWebView,
    ::testing::Values (
        // A surrogate code point is no character: the state is refused, the game starts fresh.
        RestoredName { "surrogate code point", "&#55357;x", 0, "" },
        // A character beyond the first plane, as the writer writes it: one reference.
        RestoredName { "emoji", "&#128512;x", 120, "\xf0\x9f\x98\x80x" }),
    [] (const auto& rowInfo) { return juce::String (rowInfo.param.kind).replaceCharacter (' ', '_').toStdString(); });
} // namespace
