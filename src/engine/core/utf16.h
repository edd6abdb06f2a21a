#pragma once
// Text lengths and positions counted in 16-bit code units, over UTF-8 strings: a character
// outside the Basic Multilingual Plane (an emoji, a rare CJK ideograph) counts two units, any
// other character one. A typewriter that shows "the first i units" of a line uses these.
// A byte that is not part of valid UTF-8 counts as one unit and is kept as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace tisa::engine {

// The number of 16-bit code units of `utf8`.
std::size_t Utf16Length(std::string_view utf8);

// The first `units` code units of `utf8`, as UTF-8. A cut that would fall between the two
// halves of a pair ends before that character (half a character is never shown).
std::string Utf16Prefix(std::string_view utf8, std::size_t units);

}  // namespace tisa::engine
