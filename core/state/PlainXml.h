#pragma once

#include <cstddef>

namespace hf
{
// True when a state blob's XML text is in the plain form that the framework's writer produces,
// with what a careful hand edit adds, and within the reader limits (ReaderLimits.h). Only then
// does the framework's XML reader get to see it.
//
// The plain form:
// - printable ASCII; blanks (space, tab, line feed, carriage return) only between tags;
// - an optional XML declaration "<?xml ...?>" first, then one element, then only blanks;
// - elements and attributes named with letters, digits and "_:.-"; a blank before each
//   attribute; values in double or single quotes, holding no "<" and no raw control character,
//   with "&" only as one of the five named entities or a decimal character reference of at
//   most seven digits naming a character up to U+10FFFF, not a surrogate;
// - no text, comments, CDATA, processing instructions or document types; closing tags name
//   the element they close.
// In this form the framework's reader builds exactly the elements this check counts.
//
// The text ends at its first zero byte, as it does for the reader. Where a blob's length field
// cuts the text short, it is taken as far as the reader takes it: cut inside a closing tag (the
// reader closes every element), or inside the document element's opening tag after its name, a
// whole attribute, an "=", a value's opening quote or a value's "&" (the reader keeps that
// element alone).
bool isPlainXml (const char* text, size_t numBytes);
} // namespace hf
