#include "page/ResourceProvider.h"

#include "BinaryData.h"

#include <gtest/gtest.h>

namespace
{
struct Served
{
    const char* path;
    const char* data;
    int size;
    const char* mimeType;
};

bool holdsExactly (const juce::WebBrowserComponent::Resource& resource, const char* data, int size)
{
    return resource.data.size() == (size_t) size
        && std::memcmp (resource.data.data(), data, (size_t) size) == 0;
}
} // namespace

TEST (ResourceProvider, ServesThePageAndTheLibraryByPath)
{
    const Served cases[] = {
        { "/", BinaryData::index_html, BinaryData::index_htmlSize, "text/html" },
        { "/index.html", BinaryData::index_html, BinaryData::index_htmlSize, "text/html" },
        { "/?savedState=1", BinaryData::index_html, BinaryData::index_htmlSize, "text/html" },
        { "/#top", BinaryData::index_html, BinaryData::index_htmlSize, "text/html" },
        { "/index.html?a=b#c", BinaryData::index_html, BinaryData::index_htmlSize, "text/html" },
        { "/index.html#c?a=b", BinaryData::index_html, BinaryData::index_htmlSize, "text/html" },
        { "/three.min.js", BinaryData::three_min_js, BinaryData::three_min_jsSize, "text/javascript" },
        { "/three.min.js?v=128", BinaryData::three_min_js, BinaryData::three_min_jsSize, "text/javascript" },
        { "/three.min.js#x", BinaryData::three_min_js, BinaryData::three_min_jsSize, "text/javascript" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        const auto resource = hf::provideResource (c.path);
        ASSERT_TRUE (resource.has_value());
        EXPECT_EQ (resource->mimeType, c.mimeType);
        EXPECT_TRUE (holdsExactly (*resource, c.data, c.size));
    }
}

TEST (ResourceProvider, RefusesEverythingElse)
{
    const char* nearMisses[] = {
        "", "index.html", "/Index.html", "/INDEX.HTML", "/index.htm", "/index.html/",
        "//", "/three.min.JS", "/Three.min.js", "/three.js", "three.min.js", "/three.min.js.map",
        "/assets/three.min.js", "/../index.html", "/%2Findex.html", "/ ", " /", "/musik.mp3",
        "/index.html%3Fx", "?/index.html",
    };

    for (const auto* path : nearMisses)
    {
        SCOPED_TRACE (path);
        EXPECT_FALSE (hf::provideResource (path).has_value());
    }
}

TEST (ResourceProvider, EveryRequestGetsItsOwnCopy)
{
    auto first = hf::provideResource ("/");
    ASSERT_TRUE (first.has_value());
    first->data[0] = std::byte { 0 };

    const auto second = hf::provideResource ("/");
    ASSERT_TRUE (second.has_value());
    EXPECT_TRUE (holdsExactly (*second, BinaryData::index_html, BinaryData::index_htmlSize));
}

TEST (ResourceProvider, ServedPageNamesTheLibraryByARelativePath)
{
    const juce::String page (juce::CharPointer_UTF8 (BinaryData::index_html), (size_t) BinaryData::index_htmlSize);
    EXPECT_TRUE (page.contains ("src=\"three.min.js\""));
    EXPECT_FALSE (page.contains ("src=\"/three.min.js\""));
}
