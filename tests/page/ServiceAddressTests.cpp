// The page's high-score service address: by default on the same host as the editor's links, and
// the address a build was configured with is the one compiled into the page.

#include "editor/MakerLinks.h"

#include "BinaryData.h"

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

TEST (ServiceAddress, TheCompiledPageAsksTheConfiguredService)
{
    const juce::String configured (HUMPENFLUG_CONFIGURED_HIGHSCORE_API);
    const auto expected = configured.isNotEmpty() ? configured : pageDefaultAddress();
    const auto page = juce::String::fromUTF8 (BinaryData::index_html, BinaryData::index_htmlSize);

    EXPECT_TRUE (page.contains ("\"" + expected + "\"")) << expected;
}
