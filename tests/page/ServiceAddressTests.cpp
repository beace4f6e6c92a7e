// The page's high-score service address lies by default on the same host as the editor's links.

#include "editor/MakerLinks.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace
{
// The default address as written in the page module that owns it.
juce::String pageDefaultAddress()
{
    const auto source = juce::File (HUMPENFLUG_SERVICE_ADDRESS_MODULE).loadFileAsString();
    const auto afterName = source.fromFirstOccurrenceOf ("DEFAULT_HIGHSCORE_API = '", false, false);
    return afterName.upToFirstOccurrenceOf ("'", false, false);
}
} // namespace

TEST (ServiceAddress, TheDefaultLivesOnTheMakersHostOverHttps)
{
    const juce::URL address (pageDefaultAddress());
    const juce::URL makersHome (hf::makerLinks::homePageAddress);

    ASSERT_TRUE (address.isWellFormed()) << pageDefaultAddress();
    EXPECT_EQ (address.getScheme(), "https");
    EXPECT_EQ (address.getDomain(), makersHome.getDomain());
    EXPECT_EQ (address.getSubPath(), "humpenflug/highscore.php");
}
