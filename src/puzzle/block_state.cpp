/*
 * Packs a state into bytes, one per anchor by piece index and then the heroine's cell, and unpacks
 * it given the piece count.
 */
#include "puzzle/block_state.h"

#include <cstring>

namespace tisa::puzzle {

void BlockState::write_key(std::uint8_t* out) const {
  if (!anchor.empty()) std::memcpy(out, anchor.data(), anchor.size());
  out[anchor.size()] = heroine_cell;
}

BlockState BlockState::from_key(const std::uint8_t* key, std::size_t pieces) {
  BlockState s;
  s.anchor.assign(key, key + pieces);
  s.heroine_cell = key[pieces];
  return s;
}

}  // namespace tisa::puzzle
