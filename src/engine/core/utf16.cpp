#include "engine/core/utf16.h"

namespace tisa::engine {
namespace {

// Bytes and 16-bit units of the character starting at `at` (a bad byte: one byte, one unit).
struct Step {
  std::size_t bytes;
  std::size_t units;
};

Step CharAt(std::string_view s, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(at);
  std::size_t need = 0;
  if (lead < 0x80) return {1, 1};
  if (lead >= 0xC2 && lead <= 0xDF) need = 1;
  else if (lead >= 0xE0 && lead <= 0xEF) need = 2;
  else if (lead >= 0xF0 && lead <= 0xF4) need = 3;
  else return {1, 1};
  if (at + need >= s.size()) return {1, 1};
  for (std::size_t i = 1; i <= need; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return {1, 1};
  // Overlong three- and four-byte forms and code points past U+10FFFF are not characters.
  if (need == 2 && lead == 0xE0 && byte(at + 1) < 0xA0) return {1, 1};
  if (need == 3 && lead == 0xF0 && byte(at + 1) < 0x90) return {1, 1};
  if (need == 3 && lead == 0xF4 && byte(at + 1) > 0x8F) return {1, 1};
  return {need + 1, need == 3 ? 2u : 1u};
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    Step step = CharAt(utf8, at);
    at += step.bytes;
    units += step.units;
  }
  return units;
}

std::string Utf16Prefix(std::string_view utf8, std::size_t units) {
  std::size_t at = 0, taken = 0;
  while (at < utf8.size()) {
    Step step = CharAt(utf8, at);
    if (taken + step.units > units) break;
    taken += step.units;
    at += step.bytes;
  }
  return std::string(utf8.substr(0, at));
}

}  // namespace tisa::engine
