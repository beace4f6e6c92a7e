#include "EditorLayout.h"

namespace hf::layout
{
int heightForWidth (int width)
{
    return headerHeight + gameMargin + gameBottomGap
         + juce::roundToInt ((double) (width - 2 * gameMargin) * 10.0 / 16.0);
}

juce::Rectangle<int> gameArea (int width, int height)
{
    return { gameMargin, gameTop,
             juce::jmax (0, width - 2 * gameMargin),
             juce::jmax (0, height - gameTop - gameBottomGap) };
}

ChildBounds childBounds (int width, int height)
{
    ChildBounds result;
    const juce::Rectangle<int> bounds (0, 0, width, height);

    auto header = bounds;
    header = header.removeFromTop (headerHeight).reduced (14, 9);
    result.restartButton = header.removeFromRight (120).withSizeKeepingCentre (120, 28);

    result.gameView = gameArea (width, height);

    auto footer = bounds;
    footer = footer.removeFromBottom (footerHeight).reduced (14, 4);
    result.linkButton = footer.removeFromRight (140).withSizeKeepingCentre (140, 22);
    footer.removeFromRight (8);

    for (auto* column : { &result.pegel, &result.geraeusche, &result.musik })
    {
        auto area = footer.removeFromRight (74);
        column->label = area.removeFromTop (14);
        column->slider = area;
    }

    return result;
}

juce::Rectangle<float> badgeClickArea()
{
    return badgeBounds.getUnion (titleBounds.withX (46.0f));
}

juce::Rectangle<float> gameFrame (int width, int height)
{
    return gameArea (width, height).toFloat().expanded (3.0f);
}

FooterTexts footerTexts (float width, float height)
{
    const auto textWidth = juce::jmax (120.0f, juce::jmax (0.0f, width - 32.0f) - 222.0f - 150.0f);
    const auto footerTop = height - juce::jmin (height, (float) footerHeight);

    return { { 16.0f, footerTop + 14.0f, textWidth, 20.0f },
             { 16.0f, footerTop + 35.0f, textWidth, 18.0f } };
}
} // namespace hf::layout
