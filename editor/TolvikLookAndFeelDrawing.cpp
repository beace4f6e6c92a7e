// The drawing and layout overrides of the editor's look-and-feel: knobs, combo boxes, toggles.

#include "TolvikLookAndFeel.h"

#include "TolvikColours.h"
#include "UiFonts.h"

using namespace hf::colours;

namespace
{
// navy brightened by 0.25: the light top of the knob body.
juce::Colour knobTopColour()
{
    return navy.brighter (0.25f);
}

bool isSymmetricAboutZero (const juce::Slider& slider)
{
    const auto minimum = slider.getMinimum();
    const auto maximum = slider.getMaximum();
    return minimum < 0.0 && maximum > 0.0 && std::abs (minimum + maximum) < 1.0e-6;
}
} // namespace

void TolvikLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto bounds = juce::Rectangle<int> (x, y, width, height).toFloat().reduced (2.0f);
    const auto radius = juce::jmin (bounds.getWidth(), bounds.getHeight()) / 2.0f;
    const auto cx = bounds.getCentreX();
    const auto cy = bounds.getCentreY();
    const auto toAngle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    const bool small = radius < 24.0f;
    const auto lineW = small ? 3.5f : 5.0f;
    const auto arcRadius = radius - lineW / 2.0f;
    const juce::PathStrokeType stroke (lineW, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path track;
    track.addCentredArc (cx, cy, arcRadius, arcRadius, 0.0f, rotaryStartAngle, rotaryEndAngle, true);
    g.setColour (trackNavy);
    g.strokePath (track, stroke);

    const auto arcStart = isSymmetricAboutZero (slider) ? (rotaryStartAngle + rotaryEndAngle) / 2.0f
                                                        : rotaryStartAngle;

    if (slider.isEnabled() && std::abs (toAngle - arcStart) > 0.01f)
    {
        juce::Path valueArc;
        valueArc.addCentredArc (cx, cy, arcRadius, arcRadius, 0.0f,
                                juce::jmin (toAngle, arcStart), juce::jmax (toAngle, arcStart), true);
        g.setGradientFill (juce::ColourGradient (gold, cx - radius, cy + radius,
                                                 orange, cx + radius, cy - radius, false));
        g.strokePath (valueArc, stroke);
    }

    const auto knobR = radius - lineW - (small ? 2.5f : 4.0f);
    const juce::Rectangle<float> knob (cx - knobR, cy - knobR, 2.0f * knobR, 2.0f * knobR);

    g.setGradientFill (juce::ColourGradient (knobTopColour(), cx, cy - knobR, deepNavy, cx, cy + knobR, false));
    g.fillEllipse (knob);

    g.setColour (slider.isMouseOverOrDragging() ? accentBlue : steelBlue);
    g.drawEllipse (knob, 1.0f);

    const auto pw = small ? 2.2f : 3.0f;
    juce::Path pointer;
    pointer.addRoundedRectangle (-pw / 2.0f, -knobR + 2.5f, pw, 0.55f * knobR, pw / 2.0f);
    g.setColour (white);
    g.fillPath (pointer, juce::AffineTransform::rotation (toAngle).translated (cx, cy));
}

juce::Slider::SliderLayout TolvikLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    if (! slider.isRotary())
        return juce::LookAndFeel_V2::getSliderLayout (slider);

    // The value box always sits under the knob, across the full width.
    const auto width = slider.getWidth();
    const auto height = slider.getHeight();
    const auto boxHeight = juce::jmin (height < 90 ? 16 : 20, height);

    juce::Slider::SliderLayout layout;
    layout.sliderBounds = { 0, 0, width, height - boxHeight };
    layout.textBoxBounds = { 0, height - boxHeight, width, boxHeight };
    return layout;
}

void TolvikLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                      juce::ComboBox& box)
{
    const juce::Rectangle<float> body (0.5f, 0.5f, (float) juce::jmax (0, width - 1), (float) juce::jmax (0, height - 1));

    g.setGradientFill (juce::ColourGradient (navy, 0.0f, 0.0f, darkNavy, 0.0f, (float) height, false));
    g.fillRoundedRectangle (body, 6.0f);

    g.setColour (box.hasKeyboardFocus (true) ? accentBlue : steelBlue);
    g.drawRoundedRectangle (body, 6.0f, 1.0f);

    const auto w = (float) width;
    const auto midY = (float) height / 2.0f;
    juce::Path arrow;
    arrow.addTriangle (w - 23.0f, midY - 2.5f, w - 13.0f, midY - 2.5f, w - 18.0f, midY + 3.5f);
    g.setColour (lightBlue);
    g.fillPath (arrow);
}

void TolvikLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (6, 1, box.getWidth() - 26, box.getHeight() - 2);
    label.setFont (hf::uiFont (12.5f, juce::Font::bold));
}

void TolvikLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                          bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto height = (float) button.getHeight();
    const auto tick = juce::jmin (height * 0.75f, 18.0f);

    drawTickBox (g, button, 4.0f, (height - tick) / 2.0f, tick, tick, button.getToggleState(),
                 button.isEnabled(), shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (hf::uiFont (13.0f, juce::Font::bold));

    if (! button.isEnabled())
        g.setOpacity (0.5f);

    const auto textX = juce::roundToInt (tick) + 10;
    g.drawFittedText (button.getButtonText(),
                      textX, 0, juce::jmax (0, button.getWidth() - textX - 2), button.getHeight(),
                      juce::Justification::centredLeft, 2);
}
