// The page's events as the listeners hand them to the processor: queued sound requests and the
// stored game state, whatever shape the payload has.

#include "EditorTestSupport.h"

#include "core/ProcessorInspector.h"
#include "editor/GameViewOptions.h"
#include "editor/PageEventForwarding.h"

namespace
{
using Inspector = HumpenflugProcessorInspector;

juce::var payload (const char* json)
{
    return juce::JSON::parse (juce::String::fromUTF8 (json));
}

struct ExpectedEvent
{
    std::int32_t type, sound;
    float gain;
};

struct EventCase
{
    const char* name;
    void (*forward) (HumpenflugProcessor&, const juce::var&);
    const char* json;
    std::vector<ExpectedEvent> queued;
};

class PageEventForwarding : public ::testing::Test
{
protected:
    HumpenflugProcessor processor;
};

TEST_F (PageEventForwarding, PayloadsBecomeQueuedRequests)
{
    const auto sfx = hf::forwardSfxEvent;
    const auto music = hf::forwardMusicEvent;

    const EventCase cases[] = {
        { "gulp", sfx, R"({"key": "gulp", "vol": 0.6})", { { AudioEvent::playEffect, 1, 0.6f } } },
        { "applaus", sfx, R"({"key": "applaus", "vol": 0.95})", { { AudioEvent::playEffect, 2, 0.95f } } },
        { "glasbruch", sfx, R"({"key": "glasbruch", "vol": 0.95})", { { AudioEvent::playEffect, 3, 0.95f } } },
        { "music key", sfx, R"({"key": "musik", "vol": 0.9})", {} },
        { "capital", sfx, R"({"key": "Gulp", "vol": 0.6})", {} },
        { "padded key", sfx, R"({"key": " gulp", "vol": 0.6})", {} },
        { "unknown", sfx, R"({"key": "tusch", "vol": 0.6})", {} },
        { "no key", sfx, R"({"vol": 0.6})", {} },
        { "loud", sfx, R"({"key": "gulp", "vol": 1.5})", { { AudioEvent::playEffect, 1, 1.0f } } },
        { "negative", sfx, R"({"key": "gulp", "vol": -0.2})", { { AudioEvent::playEffect, 1, 0.0f } } },
        { "no vol", sfx, R"({"key": "gulp"})", { { AudioEvent::playEffect, 1, 0.0f } } },
        { "text vol", sfx, R"({"key": "gulp", "vol": "0.5 laut"})", { { AudioEvent::playEffect, 1, 0.5f } } },
        { "word vol", sfx, R"({"key": "gulp", "vol": "laut"})", { { AudioEvent::playEffect, 1, 0.0f } } },
        { "number key", sfx, R"({"key": 1, "vol": 0.6})", {} },
        { "array payload", sfx, R"(["gulp", 0.6])", {} },
        { "music on", music, R"({"on": true, "vol": 0.9})", { { AudioEvent::musicOn, 0, 0.9f } } },
        { "music off", music, R"({"on": false, "vol": 0.9})", { { AudioEvent::musicOff, 0, 0.9f } } },
        { "no on", music, R"({"vol": 0.9})", { { AudioEvent::musicOff, 0, 0.9f } } },
        { "on as 1", music, R"({"on": 1, "vol": 2})", { { AudioEvent::musicOn, 0, 1.0f } } },
        { "empty music", music, R"({})", { { AudioEvent::musicOff, 0, 0.0f } } },
        { "void music", music, "", { { AudioEvent::musicOff, 0, 0.0f } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        HumpenflugProcessor p;
        c.forward (p, payload (c.json));

        const auto queued = Inspector::pendingEvents (p);
        ASSERT_EQ (queued.size(), c.queued.size());

        for (size_t i = 0; i < queued.size(); ++i)
        {
            EXPECT_EQ (queued[i].type, c.queued[i].type);
            EXPECT_EQ (queued[i].sound, c.queued[i].sound);
            EXPECT_FLOAT_EQ (queued[i].gain, c.queued[i].gain);
        }
    }
}

TEST_F (PageEventForwarding, StateEventsStoreOnlyJsonObjects)
{
    hf::forwardStateEvent (processor, payload (R"({"json": "{\"credits\": 40, \"extra\": 1, \"muted\": true}"})"));
    EXPECT_EQ (processor.getGameState(), R"({"credits": 40, "muted": true})");

    // Neither a missing text, a wrong type nor a text that is no object replaces it.
    for (const auto* json : { R"({})", R"({"json": 12})", R"({"json": "[1, 2]"})", R"({"json": "kaputt"})", R"({"json": ""})", "" })
    {
        hf::forwardStateEvent (processor, payload (json));
        EXPECT_EQ (processor.getGameState(), R"({"credits": 40, "muted": true})") << json;
    }

    hf::forwardStateEvent (processor, payload (R"({"json": "{}"})"));
    EXPECT_EQ (processor.getGameState(), "{}");
    EXPECT_EQ (Inspector::pendingCount (processor), 0);
}

TEST_F (PageEventForwarding, AFullQueueDropsFurtherRequests)
{
    for (int i = 0; i < 70; ++i)
        hf::forwardSfxEvent (processor, payload (R"({"key": "gulp", "vol": 0.6})"));

    EXPECT_EQ (Inspector::pendingCount (processor), HumpenflugProcessor::eventQueueSize - 1);
}

TEST_F (PageEventForwarding, TheViewOptionsCarryTheStoredStateAndTheListeners)
{
    processor.setGameState (R"({"credits": 200, "throwCount": 3})");
    const auto options = hf::gameViewOptions (processor);

    EXPECT_EQ (options.getBackend(), juce::WebBrowserComponent::Options::Backend::webview2);
    EXPECT_TRUE (options.getNativeIntegrationsEnabled());
    EXPECT_TRUE (options.keepsPageLoadedWhenBrowserIsHidden());
    EXPECT_FALSE (options.getAllowedOrigin().has_value());
    EXPECT_TRUE (options.getUserScripts().isEmpty());
    EXPECT_TRUE (options.getNativeFunctions().empty());

    const auto webView2 = options.getWinWebView2BackendOptions();
    EXPECT_EQ (webView2.getUserDataFolder(),
               juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                   .getChildFile ("Tolvik Soft/Humpenflug/WebView2"));
    EXPECT_EQ (webView2.getBackgroundColour().getARGB(), 0xff061430u);
    EXPECT_TRUE (webView2.getIsStatusBarDisabled());
    EXPECT_TRUE (webView2.getIsBuiltInErrorPageDisabled());

    const auto& data = options.getInitialisationData();
    ASSERT_EQ (data.size(), 1u);
    EXPECT_EQ (data[0].first, "savedState");
    EXPECT_EQ (data[0].second.toString(), R"({"credits": 200, "throwCount": 3})");

    ASSERT_NE (options.getResourceProvider(), nullptr);
    const auto page = options.getResourceProvider() ("/");
    ASSERT_TRUE (page.has_value());
    EXPECT_EQ (page->mimeType, "text/html");

    // The listeners, in the order sfx, music, state, reach this processor.
    const auto& listeners = options.getEventListeners();
    ASSERT_EQ (listeners.size(), 3u);
    EXPECT_EQ (listeners[0].first.toString(), "sfx");
    EXPECT_EQ (listeners[1].first.toString(), "music");
    EXPECT_EQ (listeners[2].first.toString(), "state");

    listeners[0].second (payload (R"({"key": "applaus", "vol": 0.95})"));
    listeners[1].second (payload (R"({"on": true, "vol": 0.9})"));
    listeners[2].second (payload (R"({"json": "{\"credits\": 0}"})"));

    const auto queued = Inspector::pendingEvents (processor);
    ASSERT_EQ (queued.size(), 2u);
    EXPECT_EQ (queued[0].sound, 2);
    EXPECT_EQ (queued[1].type, AudioEvent::musicOn);
    EXPECT_EQ (processor.getGameState(), R"({"credits": 0})");

    // Options built later see the new text; the ones built before keep theirs.
    EXPECT_EQ (hf::gameViewOptions (processor).getInitialisationData()[0].second.toString(), R"({"credits": 0})");
    EXPECT_EQ (data[0].second.toString(), R"({"credits": 200, "throwCount": 3})");
}

TEST_F (PageEventForwarding, AFreshProcessorHandsOverAnEmptyText)
{
    const auto data = hf::gameViewOptions (processor).getInitialisationData();
    ASSERT_EQ (data.size(), 1u);
    EXPECT_TRUE (data[0].second.isString());
    EXPECT_EQ (data[0].second.toString(), "");
}
} // namespace
