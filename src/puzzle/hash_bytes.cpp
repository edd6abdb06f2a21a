/*
 * Folds the input into a 64-bit state eight bytes at a time, scrambling after each word. Words are
 * read in native byte order, so hashes can differ between machines.
 */
#include "puzzle/hash_bytes.h"

#include <cstring>

namespace tisa::puzzle {

namespace {
std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}
}  // namespace

std::uint64_t hash_bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = 0x243f6a8885a308d3ull ^ (size * 0x9e3779b97f4a7c15ull);
  while (size >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = mix(h ^ w) + 0x9e3779b97f4a7c15ull;
    p += 8;
    size -= 8;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, p, size);
  // By now size is 0 to 7, the count of leftover bytes.
  return mix(h ^ tail ^ (size << 56));
}

}  // namespace tisa::puzzle
