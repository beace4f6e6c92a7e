// The high-score board in the real web view (WebKitGTK), against the stand-in service on the
// loopback address: the page from the resource-provider origin gets the start-up list across
// origins and shows it, and an entry for a reached mark gets through, preflight included.
//
// The page is a test build of the same sources whose service address points at the stand-in; it
// runs in a web view with the game's own options, events forwarded to a processor as in the
// editor. The mark is reached by a hit from a saved state 20 credits short of it.

#include "StandInService.h"
#include "WebViewSupport.h"
#include "WebViewTestTrace.h"

#include "StandInPageData.h"
#include "core/HumpenflugProcessor.h"
#include "editor/GameViewOptions.h"
#include "page/ResourceProvider.h"

#include <gtest/gtest.h>

namespace
{
constexpr int pageTimeoutMs = 60000;
constexpr int evaluateTimeoutMs = 10000;
constexpr int viewWidth = 940;
constexpr int viewHeight = 588;

// A mouse drag to the right on the game, 24 px every 10 ms: a launch speed of 7.92 units per
// second, in the middle of the band that the catcher catches at any frame rate. A drag made with
// the real mouse was measured by the page at 3.6 to 14 units per second under software rendering,
// so the drag's events are dispatched in the page, the clock the page reads stepped with them (as
// the browser tests' paused clock does) and given back before the release.
const char* const hitDragScript = R"((() => {
    const target = document.getElementById('viewport');
    const realNow = performance.now;
    const start = realNow.call(performance);
    const mouse = (type, x, at) => {
        performance.now = () => at;
        (type === 'mousedown' ? target : window).dispatchEvent(
            new MouseEvent(type, { clientX: x, clientY: 300, button: 0, buttons: 1, bubbles: true }));
    };
    mouse('mousedown', 100, start);
    for (let i = 1; i <= 8; i++) mouse('mousemove', 100 + 24 * i, start + 10 * i);
    performance.now = realNow;
    window.dispatchEvent(new MouseEvent('mouseup', { clientX: 292, clientY: 300, button: 0, bubbles: true }));
    return true;
})())";

const char* const seedLists = R"({"200": [{"firstname": "Sepp", "lastname": "Maier", "throws": 9},
                                          {"firstname": "Resi", "lastname": "Huber", "throws": 14}],
                                  "400": [{"firstname": "Vroni", "lastname": "Gruber", "throws": 22}]})";

juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

// The test page with the stand-in's real address in place of the one it was built with.
std::string standInPage (const juce::String& serviceAddress)
{
    std::string page (StandInPageData::index_html, (size_t) StandInPageData::index_htmlSize);
    const std::string builtWith (HUMPENFLUG_STAND_IN_PAGE_ADDRESS);
    const auto at = page.find (builtWith);

    if (at == std::string::npos || page.find (builtWith, at + 1) != std::string::npos)
        return {};

    return page.replace (at, builtWith.size(), serviceAddress.toStdString());
}

// A web view with the game's options, but serving the test page wherever the game serves its page.
class StandInGameView
{
public:
    StandInGameView (HumpenflugProcessor& processor, const std::string& pageText)
        : page (pageText),
          view (hf::gameViewOptions (processor).withResourceProvider ([this] (const juce::String& path) { return provide (path); }))
    {
        view.setBounds (0, 0, viewWidth, viewHeight);
        view.addToDesktop (0);
        view.setVisible (true);
        view.goToURL (juce::WebBrowserComponent::getResourceProviderRoot());
    }

    bool waitForPage() { return hftest::pumpUntil ([this] { return view.loaded; }, pageTimeoutMs); }

    // Runs a script in the page and hands back what it returns (run JSON.stringify for objects).
    juce::String evaluate (const juce::String& script)
    {
        auto result = std::make_shared<std::optional<juce::String>>();
        view.evaluateJavascript (script, [result] (juce::WebBrowserComponent::EvaluationResult r)
        {
            *result = r.getResult() != nullptr ? r.getResult()->toString() : juce::String();
        });
        hftest::pumpUntil ([&] { return result->has_value(); }, evaluateTimeoutMs);
        return result->value_or (juce::String());
    }

    juce::var evaluateJson (const juce::String& script) { return juce::JSON::parse (evaluate ("JSON.stringify(" + script + ")")); }

    bool waitFor (const juce::String& condition, int timeoutMs = pageTimeoutMs)
    {
        return hftest::pumpUntil ([&] { return evaluate ("String(!!(" + condition + "))") == "true"; }, timeoutMs);
    }

    // The centre of a page element on the screen (the page is laid out at one pixel per point).
    juce::Point<int> screenCentreOf (const juce::String& selector)
    {
        const auto box = evaluateJson ("document.querySelector('" + selector + "').getBoundingClientRect()");
        return view.getScreenPosition()
             + juce::Point<int> (juce::roundToInt ((double) box["x"] + (double) box["width"] / 2.0),
                                 juce::roundToInt ((double) box["y"] + (double) box["height"] / 2.0));
    }

    juce::Point<int> screenPosition() const { return view.getScreenPosition(); }

private:
    std::optional<juce::WebBrowserComponent::Resource> provide (const juce::String& path)
    {
        auto resource = hf::provideResource (path);

        if (resource.has_value() && resource->mimeType == "text/html")
        {
            const auto* bytes = reinterpret_cast<const std::byte*> (page.data());
            resource->data.assign (bytes, bytes + page.size());
        }

        return resource;
    }

    // The first page to finish may be about:blank.
    struct View : public juce::WebBrowserComponent
    {
        using juce::WebBrowserComponent::WebBrowserComponent;
        void pageFinishedLoading (const juce::String& url) override { loaded = loaded || url.startsWith ("juce:"); }
        bool loaded = false;
    };

    std::string page;
    View view;
};

// What the board shows, read from the page.
const char* const boardScript = R"(({
    shows: document.getElementById('hsLayer').classList.contains('show'),
    form: !document.getElementById('hsForm').hidden,
    title: document.getElementById('hsTitle').textContent,
    sub: document.getElementById('hsSub').textContent,
    foot: document.getElementById('hsFoot').textContent,
    rows: [...document.querySelectorAll('#hsScroll .hs-row')].map((row) =>
        [...row.children].map((part) => part.textContent).join('|') + (row.classList.contains('me') ? '|me' : '')),
    tiers: [...document.querySelectorAll('#hsTiers .hs-tier-btn')].map((b) => b.textContent + (b.classList.contains('on') ? '*' : ''))
}))";

juce::StringArray texts (const juce::var& list)
{
    juce::StringArray result;

    if (const auto* items = list.getArray())
        for (const auto& item : *items)
            result.add (item.toString());

    return result;
}

int stateEventCount()
{
    int count = 0;

    for (const auto& line : hftest::traceLines())
        if (line.startsWith ("state "))
            ++count;

    return count;
}

juce::StringArray requestLines (const juce::Array<juce::var>& requests)
{
    juce::StringArray lines;

    for (const auto& r : requests)
        lines.add (r["method"].toString() + " " + r["path"].toString());

    return lines;
}

class HighscoreInWebView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    }

    HumpenflugProcessor processor;
};

TEST_F (HighscoreInWebView, ShowsTheStartUpListAndGetsAnEntryThrough)
{
    hftest::StandInService service (seedLists);
    ASSERT_TRUE (service.address().isNotEmpty()) << "the stand-in service did not start";

    const auto page = standInPage (service.address());
    ASSERT_FALSE (page.empty()) << "the test page does not hold the address it was built with exactly once";

    processor.setGameState (R"({"credits": 180, "throwCount": 12, "nextTier": 200, "muted": true})");
    auto view = std::make_unique<StandInGameView> (processor, page);
    ASSERT_TRUE (view->waitForPage());

    // What the board relies on in the web engine.
    EXPECT_EQ (view->evaluate ("[typeof fetch, typeof AbortController, typeof window.visualViewport].join()"),
               "function,function,object");

    // The start-up list of the first mark, with the buttons of both marks that have entries.
    ASSERT_TRUE (view->waitFor ("document.querySelectorAll('#hsTiers .hs-tier-btn').length === 2"));
    auto board = view->evaluateJson (boardScript);
    EXPECT_TRUE ((bool) board["shows"]);
    EXPECT_FALSE ((bool) board["form"]);
    EXPECT_EQ (board["title"].toString(), "Bestenliste");
    EXPECT_EQ (board["sub"].toString(), utf8 ("Bestenliste 200 Credits - wer sie mit den wenigsten Würfen schafft, steht oben."));
    EXPECT_EQ (board["foot"].toString(), "Klick zum Starten");
    EXPECT_EQ (texts (board["rows"]), juce::StringArray (utf8 ("1.|Sepp Maier|9 Würfe"), utf8 ("2.|Resi Huber|14 Würfe")));
    EXPECT_EQ (texts (board["tiers"]), juce::StringArray ("200*", "400"));

    const auto startUp = service.requests();
    ASSERT_EQ (requestLines (startUp),
               juce::StringArray ("GET /humpenflug/highscore.php?action=list&tier=200",
                                  "GET /humpenflug/highscore.php?action=tiers"));
    EXPECT_EQ (startUp[0]["headers"]["origin"].toString(), "juce://juce.backend");

    // A real press closes the board (a click, no throw); the throw that reaches 200 credits opens
    // the entry form at the reset.
    ASSERT_TRUE (hftest::clickOnScreen (view->screenPosition() + juce::Point<int> (viewWidth / 2, viewHeight / 2)));
    ASSERT_TRUE (view->waitFor ("!document.getElementById('hsLayer').classList.contains('show')"));

    view->evaluate (hitDragScript);
    ASSERT_TRUE (view->waitFor ("document.getElementById('resultBanner').classList.contains('show')"));
    EXPECT_TRUE (view->evaluate ("document.getElementById('resultBanner').textContent").startsWith ("Volltreffer"));
    ASSERT_TRUE (hftest::pumpUntil ([&] { return (int) juce::JSON::parse (processor.getGameState())["credits"] == 200; },
                                    pageTimeoutMs));
    const int throwsAtHit = juce::JSON::parse (processor.getGameState())["throwCount"];
    EXPECT_EQ (throwsAtHit, 13);

    ASSERT_TRUE (view->waitFor ("!document.getElementById('hsForm').hidden && document.getElementById('hsLayer').classList.contains('show')"));
    board = view->evaluateJson (boardScript);
    EXPECT_EQ (board["title"].toString(), "200 Credits!");
    EXPECT_EQ (board["sub"].toString(), utf8 ("Geschafft in ") + juce::String (throwsAtHit)
                                            + utf8 (" Würfen - trag dich in die Bestenliste ein."));

    view->evaluate (utf8 ("document.getElementById('hsFirst').value = '  Jürgen ';"
                         "document.getElementById('hsLast').value = 'Brandl';"
                         "document.getElementById('hsContest').checked = true;"));
    ASSERT_TRUE (hftest::clickOnScreen (view->screenCentreOf ("#hsSubmit")));

    // The list with the own row comes back from the service's answer to the POST.
    ASSERT_TRUE (view->waitFor ("document.querySelector('#hsScroll .hs-row.me')"));
    board = view->evaluateJson (boardScript);
    EXPECT_TRUE ((bool) board["shows"]);
    EXPECT_FALSE ((bool) board["form"]);
    EXPECT_EQ (board["title"].toString(), "200 Credits");
    EXPECT_EQ (board["foot"].toString(), "Klick zum Weiterspielen");
    const auto ownRank = 1 + (throwsAtHit >= 9 ? 1 : 0) + (throwsAtHit >= 14 ? 1 : 0);
    const auto ownRow = juce::String (ownRank) + utf8 (".|Jürgen Brandl|") + juce::String (throwsAtHit) + utf8 (" Würfe|me");
    EXPECT_EQ (texts (board["rows"])[ownRank - 1], ownRow) << texts (board["rows"]).joinIntoString ("\n");
    EXPECT_EQ (board["sub"].toString(), "Du stehst auf Platz " + juce::String (ownRank) + " - mit " + juce::String (throwsAtHit)
                                            + utf8 (" Würfen."));

    // WebKit asked first whether it may send the JSON POST across origins.
    const auto all = service.requests();
    const auto lines = requestLines (all);
    const auto postAt = lines.indexOf ("POST /humpenflug/highscore.php");
    const auto preflightAt = lines.indexOf ("OPTIONS /humpenflug/highscore.php");
    ASSERT_GE (postAt, 0) << lines.joinIntoString ("\n");
    ASSERT_GE (preflightAt, 0) << lines.joinIntoString ("\n");
    EXPECT_LT (preflightAt, postAt);
    EXPECT_EQ (all[preflightAt]["headers"]["access-control-request-method"].toString(), "POST");
    EXPECT_EQ (all[preflightAt]["headers"]["access-control-request-headers"].toString().toLowerCase(), "content-type");

    const auto& post = all[postAt];
    EXPECT_EQ (post["headers"]["origin"].toString(), "juce://juce.backend");
    EXPECT_EQ (post["headers"]["content-type"].toString(), "application/json");
    EXPECT_EQ (post["body"].toString(),
               utf8 (R"({"firstname":"Jürgen","lastname":"Brandl","address":"","contest":true,"throws":)")
                   + juce::String (throwsAtHit) + R"(,"credits":200,"tier":200})");

    // The identity goes into the saved state, and comes back from it at the next start.
    const auto identityStored = [&]
    {
        const auto saved = juce::JSON::parse (processor.getGameState());
        return saved["first"].toString() == utf8 ("Jürgen") && saved["last"].toString() == "Brandl" && (bool) saved["contest"];
    };
    ASSERT_TRUE (hftest::pumpUntil (identityStored, pageTimeoutMs)) << processor.getGameState();

    view.reset();
    const auto stateEventsBefore = stateEventCount();
    view = std::make_unique<StandInGameView> (processor, page);
    ASSERT_TRUE (view->waitForPage());
    ASSERT_TRUE (hftest::pumpUntil ([&] { return stateEventCount() > stateEventsBefore; }, pageTimeoutMs));
    EXPECT_TRUE (identityStored()) << processor.getGameState();
}
} // namespace
