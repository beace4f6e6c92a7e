#pragma once

// The ids of the three parameters, as hosts save and automate them: changing one breaks every
// saved session, so each is spelt here only.
namespace hf::parameterIds
{
inline constexpr char musik[] = "musik";
inline constexpr char geraeusche[] = "geraeusche";
inline constexpr char pegel[] = "pegel";
} // namespace hf::parameterIds
