#pragma once

// The maker's addresses: the footer link opens the home page (its text is the host name), the
// header badge and title open the blog.
namespace hf::makerLinks
{
inline constexpr const char* homePageAddress = "https://www.tolviksoft.de/";
inline constexpr const char* homePageHost = "tolviksoft.de";
inline constexpr const char* blogAddress = "https://blog.tolviksoft.de/";
} // namespace hf::makerLinks
