/*
 * Packs each cell into 16 bits, with the kind in bits 0-6, the door in 7-9, the little wall in
 * 10-12 and the piece in 13-15. The setters replace one field and keep the rest, while write_key
 * and from_key carry all cells and the lock to bytes and back.
 */
#include "puzzle/room_state.h"

#include "puzzle/hash_bytes.h"

namespace tisa::puzzle {

void RoomState::place_room(int cell, int kind, Direction door, Direction little_wall,
                           Piece piece) {
  // Only the kind is masked, so the other codes must fit three bits. Kind 5 with door code 2 adds
  // 5 + 256.
  cells_[idx(cell)] = static_cast<std::uint16_t>(
      (kind & 0x7f) | (direction_code(door) << 7) | (direction_code(little_wall) << 10) |
      (static_cast<int>(piece) << 13));
}

void RoomState::set_door(int cell, Direction d) {
  auto& v = cells_[idx(cell)];
  v = static_cast<std::uint16_t>((v & ~(7u << 7)) | (direction_code(d) << 7));
}

void RoomState::set_little_wall(int cell, Direction d) {
  auto& v = cells_[idx(cell)];
  v = static_cast<std::uint16_t>((v & ~(7u << 10)) | (direction_code(d) << 10));
}

void RoomState::set_piece(int cell, Piece p) {
  auto& v = cells_[idx(cell)];
  v = static_cast<std::uint16_t>((v & ~(7u << 13)) | (static_cast<unsigned>(p) << 13));
}

int RoomState::find_piece(Piece p) const {
  for (int c = 0; c < cell_count(); ++c)
    if (has_room(c) && piece(c) == p) return c;
  return -1;
}

// Asking for kind 0 finds the first empty cell.
int RoomState::find_kind(int k) const {
  for (int c = 0; c < cell_count(); ++c)
    if (kind(c) == k) return c;
  return -1;
}

// Needs key_size() bytes at out: three cells take seven, low byte first, lock last.
void RoomState::write_key(std::uint8_t* out) const {
  for (std::uint16_t v : cells_) {
    *out++ = static_cast<std::uint8_t>(v & 0xff);
    *out++ = static_cast<std::uint8_t>(v >> 8);
  }
  *out = locked_ ? 1 : 0;
}

RoomState RoomState::from_key(const std::uint8_t* key, int cell_count) {
  RoomState s(cell_count);
  for (int c = 0; c < cell_count; ++c)
    s.cells_[static_cast<std::size_t>(c)] =
        static_cast<std::uint16_t>(key[2 * c] | (key[2 * c + 1] << 8));
  s.locked_ = key[2 * cell_count] != 0;
  return s;
}

std::size_t RoomState::hash() const {
  std::uint64_t h = hash_bytes(cells_.data(), cells_.size() * sizeof(std::uint16_t));
  return static_cast<std::size_t>(h ^ (locked_ ? 0x9e3779b97f4a7c15ull : 0));
}

}  // namespace tisa::puzzle
