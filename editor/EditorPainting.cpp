// The editor's layout, its painting behind and around the children, and the badge click.

#include "HumpenflugEditor.h"

#include "EditorLayout.h"
#include "MakerLinks.h"
#include "TolvikColours.h"
#include "UiFonts.h"

using namespace hf::colours;

namespace
{
const char* const slogan = "Schwung. Schmackes. Schmalz.";

void paintBackground (juce::Graphics& g, float w, float h)
{
    juce::ColourGradient background (navy, w / 2.0f, 0.0f, deepNavy, w / 2.0f, 0.8f * h, true);
    background.addColour (0.55, darkNavy);
    g.setGradientFill (background);
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, h));

    juce::ColourGradient stripe (gold, 0.0f, 0.0f, accentBlue, w, 0.0f, false);
    stripe.addColour (0.5, orange);
    g.setGradientFill (stripe);
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, 3.0f));
}

void paintTitle (juce::Graphics& g)
{
    juce::AttributedString title;
    title.append ("Tolvik ", hf::baseUiFont (20.0f, juce::Font::bold), white);
    title.append ("Soft", hf::baseUiFont (20.0f, juce::Font::bold), accentBlue);
    title.append ("   Humpenflug Professional", hf::baseUiFont (14.0f, juce::Font::bold), lightBlue);
    title.setJustification (juce::Justification::centredLeft);
    title.setWordWrap (juce::AttributedString::none);
    title.draw (g, hf::layout::titleBounds);
}

void paintSloganAndVersion (juce::Graphics& g)
{
    const juce::Font sloganFont (juce::FontOptions ("Segoe Script", 11.5f, juce::Font::plain));
    g.setFont (sloganFont);
    g.setColour (gold.withAlpha (0.7f));
    g.drawText (slogan, juce::Rectangle<float> (57.0f, 27.0f, 240.0f, 16.0f), juce::Justification::centredLeft, false);

    // The version follows the slogan at a 10 px gap, wherever the substituted face ends it.
    const auto sloganWidth = juce::jmin (240.0f, juce::GlyphArrangement::getStringWidth (sloganFont, slogan));
    g.setFont (juce::Font (juce::FontOptions ("Courier New", 11.0f, juce::Font::bold)));
    g.setColour (juce::Colour (0xffb4bcc8));
    g.drawText ("v1.0.0", juce::Rectangle<float> (sloganWidth + 57.0f + 10.0f, 28.5f, 60.0f, 14.0f),
                juce::Justification::centredLeft, false);
}

void paintGameFrame (juce::Graphics& g, int width, int height)
{
    const auto frame = hf::layout::gameFrame (width, height);

    g.setColour (deepNavy.withAlpha (0.6f));
    g.fillRoundedRectangle (frame, 8.0f);

    g.setColour (steelBlue);
    g.drawRoundedRectangle (frame.reduced (0.5f), 8.0f, 1.0f);

    g.setColour (accentBlue);
    g.fillRoundedRectangle (juce::Rectangle<float> (19.0f, 52.0f, 26.0f, 2.5f), 1.25f);
}

void paintFooterTexts (juce::Graphics& g, float w, float h)
{
    const auto texts = hf::layout::footerTexts (w, h);

    g.setColour (paleBlue);
    g.setFont (hf::uiFont (13.0f, juce::Font::bold));
    g.drawText (juce::String::fromUTF8 ("Maus zügig nach rechts ziehen - das Glas muss im Mund landen."),
                texts.hint, juce::Justification::centredLeft, true);

    g.setColour (greyBlue);
    g.setFont (hf::uiFont (12.0f, juce::Font::plain));
    g.drawText (juce::String::fromUTF8 ("Musik und Geräusche kommen aus dem Ausgang des Plugins, also über die Spur der DAW."),
                texts.note, juce::Justification::centredLeft, true);
}
} // namespace

void HumpenflugEditor::resized()
{
    processorRef.editorWidth.store (getWidth());

    const auto bounds = hf::layout::childBounds (getWidth(), getHeight());

    restartButton.setBounds (bounds.restartButton);

    if (gameView != nullptr)
        gameView->setBounds (getGameArea());

    linkButton.setBounds (bounds.linkButton);

    for (auto [row, column] : { std::pair { &pegelRow, &bounds.pegel },
                                std::pair { &geraeuscheRow, &bounds.geraeusche },
                                std::pair { &musikRow, &bounds.musik } })
    {
        row->label.setBounds (column->label);
        row->slider.setBounds (column->slider);
    }
}

void HumpenflugEditor::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    paintBackground (g, w, h);

    if (badge != nullptr)
        badge->drawWithin (g, hf::layout::badgeBounds, juce::RectanglePlacement::centred, 1.0f);

    paintTitle (g);
    badgeArea = hf::layout::badgeClickArea();
    paintSloganAndVersion (g);

    g.setColour (trackNavy);
    g.fillRect (juce::Rectangle<float> (0.0f, 46.0f, w, 1.0f));

    paintGameFrame (g, getWidth(), getHeight());

    g.setColour (trackNavy);
    g.fillRect (juce::Rectangle<float> (0.0f, h - 66.0f, w, 1.0f));

    paintFooterTexts (g, w, h);
}

void HumpenflugEditor::mouseUp (const juce::MouseEvent& event)
{
    if (badgeArea.contains (event.position))
        juce::URL (hf::makerLinks::blogAddress).launchInDefaultBrowser();
}
