// The editor's geometry at the sizes it opens with, computed without a window.

#include "editor/EditorLayout.h"
#include "editor/HumpenflugEditor.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

TEST (EditorLayout, HeightForWidthGivesA16To10GameArea)
{
    const std::pair<int, int> cases[] = { { 720, 570 }, { 960, 720 }, { 2400, 1620 }, { 728, 574 }, { 1200, 870 } };

    for (const auto& [width, height] : cases)
    {
        EXPECT_EQ (HumpenflugEditor::heightForWidth (width), height) << width;
        const auto area = hf::layout::gameArea (width, height);
        EXPECT_NEAR ((double) area.getWidth() / area.getHeight(), 1.6, 0.005) << width;
    }
}

TEST (EditorLayout, GameAreaKeepsItsMarginsAndNeverGoesNegative)
{
    EXPECT_EQ (hf::layout::gameArea (960, 720), Rect (10, 56, 940, 588));
    EXPECT_EQ (hf::layout::gameArea (720, 570), Rect (10, 56, 700, 438));
    EXPECT_EQ (hf::layout::gameArea (15, 100), Rect (10, 56, 0, 0));
}

struct ExpectedLayout
{
    int width, height;
    Rect restart, gameView, link;
    int musikX, geraeuscheX, pegelX;
    float footerTextWidth;
};

TEST (EditorLayout, ChildrenSitWhereTheHeaderAndFooterPutThem)
{
    const ExpectedLayout cases[] = {
        { 960, 720, { 826, 9, 120, 28 }, { 10, 56, 940, 588 }, { 806, 676, 140, 22 }, 576, 650, 724, 556.0f },
        { 720, 570, { 586, 9, 120, 28 }, { 10, 56, 700, 438 }, { 566, 526, 140, 22 }, 336, 410, 484, 316.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        const auto bounds = hf::layout::childBounds (c.width, c.height);

        EXPECT_EQ (bounds.restartButton, c.restart);
        EXPECT_EQ (bounds.gameView, c.gameView);
        EXPECT_EQ (bounds.linkButton, c.link);

        const auto footerTop = c.height - 66 + 4;
        const std::pair<const hf::layout::KnobColumn*, int> columns[] = {
            { &bounds.musik, c.musikX }, { &bounds.geraeusche, c.geraeuscheX }, { &bounds.pegel, c.pegelX }
        };

        for (const auto& [column, x] : columns)
        {
            EXPECT_EQ (column->label, Rect (x, footerTop, 74, 14));
            EXPECT_EQ (column->slider, Rect (x, footerTop + 14, 74, 44));
        }

        const auto texts = hf::layout::footerTexts ((float) c.width, (float) c.height);
        EXPECT_EQ (texts.hint, juce::Rectangle<float> (16.0f, (float) c.height - 52.0f, c.footerTextWidth, 20.0f));
        EXPECT_EQ (texts.note, juce::Rectangle<float> (16.0f, (float) c.height - 31.0f, c.footerTextWidth, 18.0f));
    }
}

TEST (EditorLayout, FrameAndBadgeAreaFollowTheGameAreaAndHeader)
{
    EXPECT_EQ (hf::layout::gameFrame (960, 720), juce::Rectangle<float> (7.0f, 53.0f, 946.0f, 594.0f));
    EXPECT_EQ (hf::layout::badgeClickArea(), juce::Rectangle<float> (14.0f, 2.0f, 412.0f, 37.0f));

    // A click lands when it is inside the left/top edges and before the right/bottom ones.
    const auto area = hf::layout::badgeClickArea();
    EXPECT_TRUE (area.contains (juce::Point<float> (15.0f, 3.0f)));
    EXPECT_TRUE (area.contains (juce::Point<float> (50.0f, 30.0f)));
    EXPECT_FALSE (area.contains (juce::Point<float> (430.0f, 10.0f)));
    EXPECT_FALSE (area.contains (juce::Point<float> (426.0f, 10.0f)));
}

TEST (EditorLayout, TinySizesShrinkToNothingButKeepTheFooterTextWidth)
{
    const auto bounds = hf::layout::childBounds (100, 60);
    EXPECT_GE (bounds.restartButton.getWidth(), 0);
    EXPECT_EQ (bounds.gameView, Rect (10, 56, 80, 0));
    EXPECT_EQ (bounds.pegel.slider.getWidth(), 0);
    EXPECT_EQ (hf::layout::footerTexts (100.0f, 60.0f).hint.getWidth(), 120.0f);
}
} // namespace
