#pragma once
// The changing part of a room-sliding stage: what stands in every cell. A cell
// holds no room or one room, described by its kind (an index into the stage's
// room kinds), its open doorway, its little wall's doorway and its piece. Two
// rooms of the same kind in the same condition are interchangeable, so equal
// states are equal byte for byte and the packed form doubles as a search key.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "puzzle/direction.h"
#include "puzzle/room_kinds.h"

namespace tisa::puzzle {

class RoomState {
 public:
  static constexpr int kMaxKinds = 127;

  RoomState() = default;
  explicit RoomState(int cell_count) : cells_(static_cast<std::size_t>(cell_count), 0) {}

  int cell_count() const { return static_cast<int>(cells_.size()); }
  bool has_room(int cell) const { return kind(cell) != 0; }
  // 0 = no room; otherwise an index into RoomStage::kinds().
  int kind(int cell) const { return cells_[idx(cell)] & 0x7f; }
  Direction door(int cell) const { return direction_from_code((cells_[idx(cell)] >> 7) & 7); }
  Direction little_wall(int cell) const {
    return direction_from_code((cells_[idx(cell)] >> 10) & 7);
  }
  Piece piece(int cell) const { return static_cast<Piece>((cells_[idx(cell)] >> 13) & 7); }

  void place_room(int cell, int kind, Direction door, Direction little_wall, Piece piece);
  void set_door(int cell, Direction d);
  void set_little_wall(int cell, Direction d);
  void set_piece(int cell, Piece p);
  void clear_cell(int cell) { cells_[idx(cell)] = 0; }
  std::uint16_t packed(int cell) const { return cells_[idx(cell)]; }
  void set_packed(int cell, std::uint16_t v) { cells_[idx(cell)] = v; }

  // The goal room's lock: true until the fox or the talisman opens it.
  bool locked() const { return locked_; }
  void set_locked(bool v) { locked_ = v; }

  // First cell holding this piece, or -1.
  int find_piece(Piece p) const;
  // First cell whose room has the given kind, or -1.
  int find_kind(int kind) const;

  std::size_t key_size() const { return cells_.size() * 2 + 1; }
  void write_key(std::uint8_t* out) const;
  static RoomState from_key(const std::uint8_t* key, int cell_count);

  std::size_t hash() const;
  bool operator==(const RoomState& other) const = default;

 private:
  std::size_t idx(int cell) const { return static_cast<std::size_t>(cell); }
  std::vector<std::uint16_t> cells_;
  bool locked_ = false;
};

struct RoomStateHash {
  std::size_t operator()(const RoomState& s) const { return s.hash(); }
};

}  // namespace tisa::puzzle
