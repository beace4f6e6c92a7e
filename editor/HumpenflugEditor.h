#pragma once

#include "TolvikLookAndFeel.h"

#include "core/HumpenflugProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <memory>

// The plug-in window: header with badge, title and restart button, the game page in a web view,
// and a footer with hints, the three level knobs and the maker's link.
class HumpenflugEditor : public juce::AudioProcessorEditor
{
public:
    explicit HumpenflugEditor (HumpenflugProcessor& owner);
    ~HumpenflugEditor() override;

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // The game area of the current size: 10 px in at the sides, from y 56, 76 px above the bottom.
    juce::Rectangle<int> getGameArea() const;

    // The editor height at which the game area of an editor this wide is 16:10.
    static int heightForWidth (int width);

    // The web view with the game page; hidden until the page has loaded.
    struct GameView : public juce::WebBrowserComponent
    {
        using juce::WebBrowserComponent::WebBrowserComponent;

        void pageFinishedLoading (const juce::String& url) override;
    };

    // One knob with its caption, attached to a parameter.
    struct KnobRow
    {
        juce::Slider slider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::TextBoxBelow };
        juce::Label label;
        std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
    };

private:
    void setupKnob (KnobRow& row, const juce::String& parameterId, const juce::String& labelText,
                    const juce::String& tooltip);
    juce::WebBrowserComponent::Options browserOptions();

    HumpenflugProcessor& processorRef;
    TolvikLookAndFeel lookAndFeel;
    std::unique_ptr<juce::Drawable> badge;
    juce::TooltipWindow tooltipWindow;
    juce::TextButton restartButton;
    juce::HyperlinkButton linkButton;
    KnobRow musikRow;
    KnobRow geraeuscheRow;
    KnobRow pegelRow;
    juce::Rectangle<float> badgeArea;
    std::unique_ptr<GameView> gameView;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HumpenflugEditor)
};
