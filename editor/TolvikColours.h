#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's palette: the look-and-feel, the editor's painting and the web view share it.
namespace hf::colours
{
inline const juce::Colour deepNavy   { 0xff061430 };
inline const juce::Colour darkNavy   { 0xff0a2147 };
inline const juce::Colour navy       { 0xff12386e };
inline const juce::Colour trackNavy  { 0xff1d3b66 };
inline const juce::Colour steelBlue  { 0xff2f5f9e };
inline const juce::Colour accentBlue { 0xff2aa7ff };
inline const juce::Colour lightBlue  { 0xff8fd0ff };
inline const juce::Colour paleBlue   { 0xffcfe3ff };
inline const juce::Colour greyBlue   { 0xffa9bbd6 };
inline const juce::Colour gold       { 0xffffcf3f };
inline const juce::Colour orange     { 0xffff7a2a };
inline const juce::Colour white      { 0xffffffff };
} // namespace hf::colours
