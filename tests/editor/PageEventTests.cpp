// The page's events as the listeners hand them to the processor: queued sound requests and the
// stored game state, whatever shape the payload has.

#include "EditorTestSupport.h"

#include "core/ProcessorInspector.h"
#include "core/TestSupport.h"
#include "editor/GameViewOptions.h"
#include "editor/PageEventForwarding.h"

#include <cmath>
#include <limits>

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

// An event payload as the bridge may hand it over, with any value as its volume: NaN and
// infinity too, which JSON text cannot carry.
juce::var payloadWithVolume (const juce::Identifier& name, const juce::var& value, const juce::var& vol)
{
    auto* object = new juce::DynamicObject();
    object->setProperty (name, value);
    object->setProperty ("vol", vol);
    return juce::var (object);
}

// A bank whose sounds are all half a second of a steady 0.5 at 48 kHz: a processor prepared
// with it at that rate resamples next to nothing, and any gain above 0 is heard in the first
// block. (Building a bank decodes the compiled-in sounds before they are replaced: once per test.)
std::shared_ptr<hf::SoundBank> steadyBank()
{
    auto bank = std::make_shared<hf::SoundBank>();
    for (size_t i = 0; i < bank->sounds.size(); ++i)
    {
        bank->sounds[i].setSize (2, 24000);
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (bank->sounds[i].getWritePointer (ch), 0.5f, 24000);
        bank->sampleRates[i] = 48000.0;
    }
    return bank;
}

std::unique_ptr<HumpenflugProcessor> preparedWith (std::shared_ptr<hf::SoundBank> bank)
{
    auto p = std::make_unique<HumpenflugProcessor>();
    Inspector::useBank (*p, std::move (bank));
    p->prepareToPlay (48000.0, 512);
    return p;
}

struct Rendered
{
    bool finite = true, silent = true;
};

Rendered renderBlocks (HumpenflugProcessor& p, int numBlocks)
{
    Rendered result;
    for (int block = 0; block < numBlocks; ++block)
    {
        const auto out = hftest::process (p, 512);
        for (int ch = 0; ch < out.getNumChannels(); ++ch)
            for (int i = 0; i < out.getNumSamples(); ++i)
            {
                const auto sample = out.getSample (ch, i);
                result.finite = result.finite && std::isfinite (sample);
                result.silent = result.silent && juce::exactlyEqual (sample, 0.0f);
            }
    }
    return result;
}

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

TEST_F (PageEventForwarding, OnlyAFiniteVolumeReachesTheAudio)
{
    constexpr auto nan = std::numeric_limits<double>::quiet_NaN();
    constexpr auto inf = std::numeric_limits<double>::infinity();

    juce::var array;
    array.append (0.6);

    auto* object = new juce::DynamicObject();
    object->setProperty ("vol", 0.6);

    struct Case
    {
        const char* name;
        juce::var vol;
        float gain;   // queued, for the effect and for the music alike
    };

    const Case cases[] = {
        { "number", 0.6, 0.6f },
        { "text", "0.6", 0.6f },
        { "NaN as text", "nan", 0.0f },
        { "NaN as padded text", " NaN laut", 0.0f },
        { "infinity as text", "inf", 0.0f },
        { "minus infinity as text", "-inf", 0.0f },
        { "infinity as a word", "Infinity", 0.0f },
        { "text beyond a double", "1e400", 0.0f },
        { "endless exponent", "1e99999999999999999999", 0.0f },
        { "endless negative exponent", "0.5e-99999999999999999999", 0.0f },
        { "endless exponent after many digits", "10000000000000000000000e2147483640", 0.0f },
        { "NaN", nan, 0.0f },
        { "infinity", inf, 0.0f },
        { "minus infinity", -inf, 0.0f },
        { "beyond a float", 1.0e300, 1.0f },
        { "true", true, 1.0f },
        { "false", false, 0.0f },
        { "array", array, 0.0f },
        { "object", juce::var (object), 0.0f },
        { "void", juce::var(), 0.0f },
        { "int64", (juce::int64) 1 << 40, 1.0f },
    };

    struct Forwarding
    {
        const char* name;
        void (*forward) (HumpenflugProcessor&, const juce::var&);
        juce::Identifier property;
        juce::var value;
    };

    const Forwarding forwardings[] = {
        { "sfx", hf::forwardSfxEvent, "key", "gulp" },
        { "music", hf::forwardMusicEvent, "on", true },
    };

    const auto bank = steadyBank();

    for (const auto& f : forwardings)
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (f.name) + ": " + c.name);
            auto p = preparedWith (bank);
            f.forward (*p, payloadWithVolume (f.property, f.value, c.vol));

            const auto queued = Inspector::pendingEvents (*p);
            ASSERT_EQ (queued.size(), 1u);
            EXPECT_FLOAT_EQ (queued[0].gain, c.gain);

            const auto rendered = renderBlocks (*p, 4);
            EXPECT_TRUE (rendered.finite);
            EXPECT_EQ (rendered.silent, ! (c.gain > 0.0f));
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
