// Colours, fonts and the popup-menu parent of the editor's look-and-feel.

#include "TolvikLookAndFeel.h"

#include "TolvikColours.h"
#include "UiFonts.h"

using namespace hf::colours;

TolvikLookAndFeel::TolvikLookAndFeel()
{
    setColour (juce::Slider::textBoxTextColourId, paleBlue);
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
    setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0x00000000));
    setColour (juce::Slider::textBoxHighlightColourId, accentBlue.withAlpha (0.4f));
    setColour (juce::Label::textColourId, lightBlue);
    setColour (juce::Label::textWhenEditingColourId, white);
    setColour (juce::TextEditor::focusedOutlineColourId, accentBlue);
    setColour (juce::TextEditor::backgroundColourId, deepNavy);
    setColour (juce::CaretComponent::caretColourId, white);
    setColour (juce::TextButton::buttonColourId, juce::Colour (0x14ffffff));
    setColour (juce::TextButton::buttonOnColourId, accentBlue);
    setColour (juce::TextButton::textColourOffId, paleBlue);
    setColour (juce::TextButton::textColourOnId, white);
    setColour (juce::ComboBox::outlineColourId, steelBlue);
    setColour (juce::ComboBox::backgroundColourId, darkNavy);
    setColour (juce::ComboBox::textColourId, white);
    setColour (juce::ComboBox::arrowColourId, lightBlue);
    setColour (juce::PopupMenu::backgroundColourId, deepNavy);
    setColour (juce::PopupMenu::textColourId, paleBlue);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, accentBlue);
    setColour (juce::PopupMenu::highlightedTextColourId, white);
    setColour (juce::PopupMenu::headerTextColourId, lightBlue);
    setColour (juce::TooltipWindow::backgroundColourId, deepNavy);
    setColour (juce::TooltipWindow::textColourId, paleBlue);
    setColour (juce::TooltipWindow::outlineColourId, steelBlue);
    setColour (juce::HyperlinkButton::textColourId, greyBlue);
}

juce::Font TolvikLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return hf::uiFont (buttonHeight >= 22 ? 13.0f : 11.5f, juce::Font::bold);
}

juce::Font TolvikLookAndFeel::getPopupMenuFont()
{
    return hf::uiFont (14.0f, juce::Font::plain);
}

juce::Component* TolvikLookAndFeel::getParentComponentForMenuOptions (const juce::PopupMenu::Options& options)
{
    if (auto* parent = options.getParentComponent())
        return parent;

    // Open inside the window that holds the target (in a plug-in: the editor's window) rather
    // than as a desktop window of its own.
    for (auto* c = options.getTargetComponent(); c != nullptr; c = c->getParentComponent())
        if (c->isOnDesktop() || c->getParentComponent() == nullptr)
            return c;

    return nullptr;
}

juce::Font TolvikLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return hf::uiFont (12.5f, juce::Font::bold);
}

juce::Font TolvikLookAndFeel::getLabelFont (juce::Label& label)
{
    // A slider's value box is a label inside the slider; small knobs get a smaller value text.
    if (auto* slider = dynamic_cast<juce::Slider*> (label.getParentComponent()))
        if (slider->getHeight() < 90)
            return hf::uiFont (12.0f, juce::Font::plain);

    return hf::uiFont (12.5f, juce::Font::plain);
}
