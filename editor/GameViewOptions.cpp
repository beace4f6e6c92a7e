#include "GameViewOptions.h"

#include "PageEventForwarding.h"
#include "TolvikColours.h"

#include "core/HumpenflugProcessor.h"
#include "page/ResourceProvider.h"

namespace hf
{
juce::File webViewUserDataFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Tolvik Soft")
        .getChildFile ("Humpenflug")
        .getChildFile ("WebView2");
}

juce::WebBrowserComponent::Options gameViewOptions (HumpenflugProcessor& processor)
{
    using Options = juce::WebBrowserComponent::Options;
    auto* const target = &processor;

    // The WebView2 settings apply on Windows only; other web engines ignore them.
    const auto webView2 = Options::WinWebView2()
                              .withUserDataFolder (webViewUserDataFolder())
                              .withBackgroundColour (colours::deepNavy)
                              .withStatusBarDisabled()
                              .withBuiltInErrorPageDisabled();

    return Options()
        .withBackend (Options::Backend::webview2)
        .withWinWebView2Options (webView2)
        .withNativeIntegrationEnabled()
        .withKeepPageLoadedWhenBrowserIsHidden()
        .withResourceProvider (provideResource)
        .withInitialisationData ("savedState", juce::var (processor.getGameState()))
        .withEventListener ("sfx", [target] (juce::var payload) { forwardSfxEvent (*target, payload); })
        .withEventListener ("music", [target] (juce::var payload) { forwardMusicEvent (*target, payload); })
        .withEventListener ("state", [target] (juce::var payload) { forwardStateEvent (*target, payload); });
}
} // namespace hf
