// The look-and-feel's palette, fonts, popup-menu parent and slider layout.

#include "EditorTestSupport.h"

#include "editor/TolvikColours.h"
#include "editor/TolvikLookAndFeel.h"
#include "editor/UiFonts.h"

namespace
{
using hftest::expectFont;

TEST (UiFonts, NothingIsSmallerThanElevenAndAHalf)
{
    const std::pair<float, float> heights[] = { { 8.0f, 11.5f }, { 11.5f, 11.5f }, { 11.0f, 11.5f }, { 12.5f, 12.5f }, { 20.0f, 20.0f } };

    for (const auto& [asked, given] : heights)
        for (const int style : { juce::Font::plain, juce::Font::bold })
        {
            SCOPED_TRACE (asked);
            expectFont (hf::baseUiFont (asked, style), given, style);
            expectFont (hf::uiFont (asked, style), given, style);
            EXPECT_EQ (hf::uiFont (asked, style).getExtraKerningFactor(), hf::uiKerning);
        }
}

TEST (TolvikLookAndFeel, SetsThePaletteAndLeavesTheRestToTheDarkScheme)
{
    TolvikLookAndFeel lf;
    const std::pair<int, juce::uint32> colours[] = {
        { juce::Slider::textBoxTextColourId, 0xffcfe3ff },
        { juce::Slider::textBoxOutlineColourId, 0x00000000 },
        { juce::Slider::textBoxBackgroundColourId, 0x00000000 },
        { juce::Slider::textBoxHighlightColourId, 0x662aa7ff },
        { juce::Label::textColourId, 0xff8fd0ff },
        { juce::Label::textWhenEditingColourId, 0xffffffff },
        { juce::TextEditor::focusedOutlineColourId, 0xff2aa7ff },
        { juce::TextEditor::backgroundColourId, 0xff061430 },
        { juce::CaretComponent::caretColourId, 0xffffffff },
        { juce::TextButton::buttonColourId, 0x14ffffff },
        { juce::TextButton::buttonOnColourId, 0xff2aa7ff },
        { juce::TextButton::textColourOffId, 0xffcfe3ff },
        { juce::TextButton::textColourOnId, 0xffffffff },
        { juce::ComboBox::outlineColourId, 0xff2f5f9e },
        { juce::ComboBox::backgroundColourId, 0xff0a2147 },
        { juce::ComboBox::textColourId, 0xffffffff },
        { juce::ComboBox::arrowColourId, 0xff8fd0ff },
        { juce::PopupMenu::backgroundColourId, 0xff061430 },
        { juce::PopupMenu::textColourId, 0xffcfe3ff },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xff2aa7ff },
        { juce::PopupMenu::highlightedTextColourId, 0xffffffff },
        { juce::PopupMenu::headerTextColourId, 0xff8fd0ff },
        { juce::TooltipWindow::backgroundColourId, 0xff061430 },
        { juce::TooltipWindow::textColourId, 0xffcfe3ff },
        { juce::TooltipWindow::outlineColourId, 0xff2f5f9e },
        { juce::HyperlinkButton::textColourId, 0xffa9bbd6 },
    };

    for (const auto& [id, argb] : colours)
        EXPECT_EQ (lf.findColour (id).getARGB(), argb) << std::hex << id;

    juce::LookAndFeel_V4 dark;
    EXPECT_EQ (lf.findColour (juce::Slider::rotarySliderFillColourId), dark.findColour (juce::Slider::rotarySliderFillColourId));
    EXPECT_EQ (lf.findColour (juce::ResizableWindow::backgroundColourId), dark.findColour (juce::ResizableWindow::backgroundColourId));
}

TEST (TolvikLookAndFeel, KnobTopIsNavyBrightenedByAQuarter)
{
    EXPECT_EQ (hf::colours::navy.brighter (0.25f).getARGB(), 0xff415f8bu);
}

TEST (TolvikLookAndFeel, FontsDependOnTheComponentSize)
{
    TolvikLookAndFeel lf;
    juce::TextButton button;
    expectFont (lf.getTextButtonFont (button, 21), 11.5f, juce::Font::bold);
    expectFont (lf.getTextButtonFont (button, 22), 13.0f, juce::Font::bold);
    expectFont (lf.getTextButtonFont (button, 28), 13.0f, juce::Font::bold);

    juce::ComboBox box;
    expectFont (lf.getComboBoxFont (box), 12.5f, juce::Font::bold);
    expectFont (lf.getPopupMenuFont(), 14.0f, juce::Font::plain);

    // Value boxes of low sliders are smaller; every other label, whatever its own font, 12.5.
    for (const auto& [sliderHeight, expected] : { std::pair { 89, 12.0f }, std::pair { 90, 12.5f } })
    {
        juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::TextBoxBelow);
        slider.setLookAndFeel (&lf);
        slider.setBounds (0, 0, 74, sliderHeight);

        juce::Label* valueBox = nullptr;
        for (auto* child : slider.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                valueBox = label;

        ASSERT_NE (valueBox, nullptr);
        expectFont (lf.getLabelFont (*valueBox), expected, juce::Font::plain);
        slider.setLookAndFeel (nullptr);
    }

    juce::Component parent;
    juce::Label caption;
    caption.setFont (juce::FontOptions (30.0f, juce::Font::bold));
    parent.addChildComponent (caption);
    expectFont (lf.getLabelFont (caption), 12.5f, juce::Font::plain);
}

TEST (TolvikLookAndFeel, RotaryValueBoxAlwaysSitsUnderTheKnob)
{
    TolvikLookAndFeel lf;
    using Rect = juce::Rectangle<int>;

    struct Case { int width, height; Rect knob, box; };
    const Case cases[] = {
        { 74, 44, { 0, 0, 74, 28 }, { 0, 28, 74, 16 } },
        { 74, 89, { 0, 0, 74, 73 }, { 0, 73, 74, 16 } },
        { 74, 90, { 0, 0, 74, 70 }, { 0, 70, 74, 20 } },
        { 74, 10, { 0, 0, 74, 0 }, { 0, 0, 74, 10 } },
    };

    for (const auto style : { juce::Slider::Rotary, juce::Slider::RotaryHorizontalDrag,
                              juce::Slider::RotaryVerticalDrag, juce::Slider::RotaryHorizontalVerticalDrag })
        for (const auto textBox : { juce::Slider::TextBoxBelow, juce::Slider::NoTextBox, juce::Slider::TextBoxLeft })
            for (const auto& c : cases)
            {
                juce::Slider slider (style, textBox);
                slider.setSize (c.width, c.height);
                const auto layout = lf.getSliderLayout (slider);
                EXPECT_EQ (layout.sliderBounds, c.knob) << c.height;
                EXPECT_EQ (layout.textBoxBounds, c.box) << c.height;
            }

    juce::Slider linear (juce::Slider::LinearHorizontal, juce::Slider::TextBoxLeft);
    linear.setSize (200, 30);
    juce::LookAndFeel_V4 base;   // the V2 layout, with V4's thumb sizes
    EXPECT_EQ (lf.getSliderLayout (linear).sliderBounds, base.getSliderLayout (linear).sliderBounds);
    EXPECT_EQ (lf.getSliderLayout (linear).textBoxBounds, base.getSliderLayout (linear).textBoxBounds);
}

TEST (TolvikLookAndFeel, ComboBoxTextSitsLeftOfTheArrow)
{
    TolvikLookAndFeel lf;
    juce::ComboBox box;
    box.setSize (40, 20);
    juce::Label label;
    lf.positionComboBoxText (box, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (6, 1, 14, 18));
}

TEST (TolvikLookAndFeel, PopupMenusOpenInsideTheTargetsTopComponent)
{
    TolvikLookAndFeel lf;
    EXPECT_EQ (lf.getParentComponentForMenuOptions (juce::PopupMenu::Options()), nullptr);

    juce::Component top, middle, target, explicitParent;
    top.addChildComponent (middle);
    middle.addChildComponent (target);

    EXPECT_EQ (lf.getParentComponentForMenuOptions (juce::PopupMenu::Options().withTargetComponent (&target)), &top);

    const auto both = juce::PopupMenu::Options().withTargetComponent (&target).withParentComponent (&explicitParent);
    EXPECT_EQ (lf.getParentComponentForMenuOptions (both), &explicitParent);
}
} // namespace

namespace
{
// Whether the knob's gold-to-orange value arc covers the track at this angle.
bool valueArcCovers (double minimum, double maximum, double value, bool enabled, float angle)
{
    TolvikLookAndFeel lf;
    juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    slider.setRange (minimum, maximum);
    slider.setValue (value, juce::dontSendNotification);
    slider.setEnabled (enabled);

    const auto params = slider.getRotaryParameters();
    juce::Image image (juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g (image);
        lf.drawRotarySlider (g, 0, 0, 100, 100, (float) slider.valueToProportionOfLength (value),
                             params.startAngleRadians, params.endAngleRadians, slider);
    }

    // Bounds shrunk by 2: radius 48, track 5 px wide on radius 45.5; 0 rad points up, clockwise.
    const auto x = juce::roundToInt (50.0f + 45.5f * std::sin (angle));
    const auto y = juce::roundToInt (50.0f - 45.5f * std::cos (angle));
    const auto pixel = image.getPixelAt (x, y);
    EXPECT_GT (pixel.getAlpha(), 200) << "no track at " << angle;
    return pixel.getRed() > 200 && pixel.getBlue() < 120;
}

TEST (TolvikLookAndFeel, ValueArcRunsFromTheStartOrFromTheMiddleOfASymmetricRange)
{
    const juce::Slider reference;
    const auto start = reference.getRotaryParameters().startAngleRadians;
    const auto end = reference.getRotaryParameters().endAngleRadians;
    const auto at = [&] (float proportion) { return start + proportion * (end - start); };

    EXPECT_TRUE (valueArcCovers (0.0, 1.0, 0.5, true, at (0.25f)));
    EXPECT_FALSE (valueArcCovers (0.0, 1.0, 0.5, true, at (0.75f)));
    EXPECT_FALSE (valueArcCovers (0.0, 1.0, 0.5, false, at (0.25f)));   // disabled: no value arc
    EXPECT_FALSE (valueArcCovers (0.0, 1.0, 0.0, true, at (0.02f)));

    // -1 .. 1 starts in the middle: empty at 0, the upper half at 1.
    EXPECT_FALSE (valueArcCovers (-1.0, 1.0, 0.0, true, at (0.45f)));
    EXPECT_FALSE (valueArcCovers (-1.0, 1.0, 1.0, true, at (0.25f)));
    EXPECT_TRUE (valueArcCovers (-1.0, 1.0, 1.0, true, at (0.75f)));
    EXPECT_TRUE (valueArcCovers (-1.0, 1.0, -1.0, true, at (0.25f)));

    // -48 .. 6 is not symmetric: 0 dB lights the track from the start.
    EXPECT_TRUE (valueArcCovers (-48.0, 6.0, 0.0, true, at (0.1f)));
}
} // namespace
