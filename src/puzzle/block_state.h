#pragma once
// The changing part of a block-slide stage: the anchor cell of every piece
// (leftmost cell of a horizontal bar, top of a vertical bar, top-left of a
// square, the cell of a one-cell piece) and the cell of the room that holds the
// heroine. Anchors of identical pieces are kept sorted, so equal positions give
// equal states and the packed form is a search key.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tisa::puzzle {

class BlockState {
 public:
  std::vector<std::uint8_t> anchor;  // by piece index in the stage
  std::uint8_t heroine_cell = 0;

  std::size_t key_size() const { return anchor.size() + 1; }
  void write_key(std::uint8_t* out) const;
  static BlockState from_key(const std::uint8_t* key, std::size_t pieces);
  bool operator==(const BlockState&) const = default;
};

}  // namespace tisa::puzzle
