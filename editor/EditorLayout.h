#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's geometry as plain arithmetic on its size, so it can be checked without a window.
namespace hf::layout
{
inline constexpr int headerHeight = 46;
inline constexpr int footerHeight = 66;
inline constexpr int gameMargin = 10;
inline constexpr int gameTop = 56;
inline constexpr int gameBottomGap = 76;

// Height at which the game area of an editor of this width is 16:10.
int heightForWidth (int width);

// The web view's area: 10 px in at the sides, from y 56, 76 px above the bottom.
juce::Rectangle<int> gameArea (int width, int height);

// One knob column of the footer: caption on top, knob (with its value box) below.
struct KnobColumn
{
    juce::Rectangle<int> label;
    juce::Rectangle<int> slider;
};

// Where resized() puts the children.
struct ChildBounds
{
    juce::Rectangle<int> restartButton;
    juce::Rectangle<int> gameView;
    juce::Rectangle<int> linkButton;
    KnobColumn musik, geraeusche, pegel;
};

ChildBounds childBounds (int width, int height);

// Fixed parts of the header painting.
inline const juce::Rectangle<float> badgeBounds { 14.0f, 7.0f, 32.0f, 32.0f };
inline const juce::Rectangle<float> titleBounds { 56.0f, 2.0f, 380.0f, 26.0f };

// Badge and title together, the click area that opens the maker's blog.
juce::Rectangle<float> badgeClickArea();

// The rounded panel drawn behind the game area.
juce::Rectangle<float> gameFrame (int width, int height);

// The two footer hint lines.
struct FooterTexts
{
    juce::Rectangle<float> hint;
    juce::Rectangle<float> note;
};

FooterTexts footerTexts (float width, float height);
} // namespace hf::layout
