#pragma once

#include <juce_core/juce_core.h>

namespace hf
{
// True when the text is one JSON object in the plain form of the JSON standard, within the
// reader limits (ReaderLimits.h). Only then does the framework's JSON reader get to see it.
//
// The plain form: well-formed UTF-8 (no surrogate, no overlong form, nothing past U+10FFFF:
// the text goes to the page, whose bridge cannot read anything else); blanks (space, tab,
// line feed, carriage return) between tokens; strings in double quotes without raw control
// characters, escaped only with \" \\ \/ \b \f \n \r \t or \u and four hexadecimal digits
// (not \u0000; a high surrogate followed by a low one, never alone); numbers as the
// standard writes them, with an integer part that fits a signed 64-bit integer and an
// exponent of at most four digits; true, false, null; no trailing commas; after the object,
// only blanks. This is what the page and the framework's writer produce, and in it the
// framework's reader builds exactly the values this check counts.
bool isPlainJsonObject (const juce::String& text);
} // namespace hf
