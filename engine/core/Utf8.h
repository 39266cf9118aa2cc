#pragma once
// UTF-8 text taken a character (code point) at a time: what a text field keeps of typed text, and
// how long a name is as a player counts it.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 sequence starting at byte `i` (shortest form, no
// surrogates, at most U+10FFFF), or 0 when there is none there.
size_t Utf8SequenceLength(std::string_view s, size_t i);
// Whether the code point of the sequence at `i` (of length `n`) is a control character: C0,
// DEL or C1.
bool Utf8IsControl(std::string_view s, size_t i, size_t n);
// `s` without malformed bytes and without control characters.
std::string Utf8DropControls(std::string_view s);
// Whether `s` is well-formed UTF-8 with no control character.
bool Utf8IsClean(std::string_view s);
// Characters in `s` (each malformed byte counts as one).
size_t Utf8Length(std::string_view s);
// The first `count` characters of `s`.
std::string_view Utf8Prefix(std::string_view s, size_t count);
// The byte offset of the character boundary before / after byte offset `i` of well-formed `s`.
size_t Utf8PreviousBoundary(std::string_view s, size_t i);
size_t Utf8NextBoundary(std::string_view s, size_t i);

}  // namespace engine
