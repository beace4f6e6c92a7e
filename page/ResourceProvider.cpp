#include "ResourceProvider.h"

#include "BinaryData.h"

namespace hf
{
namespace
{
juce::WebBrowserComponent::Resource copyOf (const char* data, int size, const char* mimeType)
{
    const auto* bytes = reinterpret_cast<const std::byte*> (data);
    return { std::vector<std::byte> (bytes, bytes + size), mimeType };
}

// The request path without its query and fragment.
juce::String pathPart (const juce::String& request)
{
    auto path = request.upToFirstOccurrenceOf ("?", false, false);
    return path.upToFirstOccurrenceOf ("#", false, false);
}
} // namespace

std::optional<juce::WebBrowserComponent::Resource> provideResource (const juce::String& request)
{
    const auto path = pathPart (request);

    if (path == "/" || path == "/index.html")
        return copyOf (BinaryData::index_html, BinaryData::index_htmlSize, "text/html");

    if (path == "/three.min.js")
        return copyOf (BinaryData::three_min_js, BinaryData::three_min_jsSize, "text/javascript");

    return std::nullopt;
}
} // namespace hf
