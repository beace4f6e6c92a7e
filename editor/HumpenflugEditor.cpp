// The editor's members, construction and tear-down, knob set-up, restart action and web view.

#include "HumpenflugEditor.h"

#include "BrokenPipeGuard.h"
#include "EditorLayout.h"
#include "GameViewOptions.h"
#include "MakerLinks.h"
#include "TolvikColours.h"
#include "UiFonts.h"

#include "core/ParameterIds.h"

#include "BinaryData.h"

namespace
{
std::unique_ptr<juce::Drawable> makeBadge()
{
    const auto text = juce::String::fromUTF8 (BinaryData::tolvikbadge_svg, BinaryData::tolvikbadge_svgSize);

    return juce::Drawable::createFromSVGString (text);
}
} // namespace

HumpenflugEditor::HumpenflugEditor (HumpenflugProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      processorRef (owner),
      tooltipWindow (this, 600),
      restartButton ("Neu starten", "Neu starten"),
      linkButton (hf::makerLinks::homePageHost, juce::URL (hf::makerLinks::homePageAddress))
{
    setLookAndFeel (&lookAndFeel);

    badge = makeBadge();

    restartButton.setTooltip (juce::String::fromUTF8 ("Guthaben und Würfe auf null, alle Gäste wieder auf die Beine"));
    restartButton.onClick = [this]
    {
        if (gameView != nullptr)
            gameView->evaluateJavascript ("window.humpenflugRestart && window.humpenflugRestart();");
    };
    addAndMakeVisible (restartButton);

    linkButton.setFont (hf::uiFont (12.5f, juce::Font::bold), false, juce::Justification::centredRight);
    linkButton.setColour (juce::HyperlinkButton::textColourId, hf::colours::lightBlue);
    linkButton.setTooltip ("Tolvik Soft im Netz");
    addAndMakeVisible (linkButton);

    setupKnob (musikRow, hf::parameterIds::musik, "Musik", juce::String::fromUTF8 ("Lautstärke der Musik"));
    setupKnob (geraeuscheRow, hf::parameterIds::geraeusche, juce::String::fromUTF8 ("Geräusche"), "Schlucken, Applaus und Klirren");
    setupKnob (pegelRow, hf::parameterIds::pegel, "Pegel", "Ausgangspegel des Plugins");

    // Without this a dead web-engine helper would take the whole process down (see the guard).
    hf::ignoreBrokenPipeSignal();

    gameView = std::make_unique<GameView> (browserOptions());
    addChildComponent (*gameView);
    gameView->goToURL (juce::WebBrowserComponent::getResourceProviderRoot());

    // Read before the limits are applied: fitting the bounds into them runs resized(), which
    // overwrites the stored width.
    const auto width = processorRef.editorWidth.load();

    setResizable (true, true);
    setResizeLimits (minEditorWidth, heightForWidth (minEditorWidth),
                     maxEditorWidth, heightForWidth (maxEditorWidth));
    getConstrainer()->setFixedAspectRatio ((double) defaultEditorWidth / (double) heightForWidth (defaultEditorWidth));
    setSize (width, heightForWidth (width));
}

HumpenflugEditor::~HumpenflugEditor()
{
    processorRef.pushEvent ({ AudioEvent::musicOff, 0, 0.0f });
    gameView.reset();
    setLookAndFeel (nullptr);
}

void HumpenflugEditor::setupKnob (KnobRow& row, const juce::String& parameterId, const juce::String& labelText,
                                  const juce::String& tooltip)
{
    row.slider.setTextBoxStyle (juce::Slider::TextBoxBelow, true, 70, 16);
    row.slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
    row.slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0x00000000));
    row.slider.setColour (juce::Slider::textBoxTextColourId, hf::colours::paleBlue);
    row.slider.setTooltip (tooltip);
    row.slider.setPopupDisplayEnabled (false, false, nullptr);

    row.attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
        processorRef.valueTreeState, parameterId, row.slider);

    row.label.setText (labelText, juce::dontSendNotification);
    row.label.setJustificationType (juce::Justification::centred);
    row.label.setColour (juce::Label::textColourId, hf::colours::lightBlue);

    addAndMakeVisible (row.slider);
    addAndMakeVisible (row.label);
}

juce::WebBrowserComponent::Options HumpenflugEditor::browserOptions()
{
    return hf::gameViewOptions (processorRef);
}

void HumpenflugEditor::GameView::pageFinishedLoading (const juce::String&)
{
    setVisible (true);
}

int HumpenflugEditor::heightForWidth (int width)
{
    return hf::layout::heightForWidth (width);
}

juce::Rectangle<int> HumpenflugEditor::getGameArea() const
{
    return hf::layout::gameArea (getWidth(), getHeight());
}
