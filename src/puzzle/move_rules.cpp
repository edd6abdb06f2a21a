#include "puzzle/move_rules.h"

#include <algorithm>

namespace tisa::puzzle {

MoveRules::MoveRules(const RoomStage& stage, const RoomState& state, Direction d)
    : stage_(stage), state_(state), d_(d) {
  heroine_ = state.find_piece(Piece::Heroine);
  fox_ = state.find_piece(Piece::Fox);
}

std::vector<int> MoveRules::movable_rooms(int cell) {
  if (cell < 0 || cell >= state_.cell_count() || !state_.has_room(cell)) return {};
  if (d_ == Direction::None) return {};
  if (!select_affected(cell)) return {};
  heroine_joined_ = has(heroine_);
  border_pass();
  blocked_pass();
  // One pass decides each room once; repeat until nothing more is removed so a
  // move never leaves two rooms in one cell or splits a linked pair.
  while (couple_pass() || blocked_pass()) {
  }
  Members m = members();
  return std::vector<int>(m.begin(), m.end());
}

int MoveRules::partner(int c) const {
  const RoomKind& k = stage_.kind_at(state_, c);
  return k.linked() ? c + k.link_offset : -1;
}

bool MoveRules::has(int c) const {
  for (int i = 0; i < slots_; ++i)
    if (slot_[static_cast<std::size_t>(i)] == c) return in_[static_cast<std::size_t>(i)];
  return false;
}

// Ignores -1, so callers can pass a missing partner unchecked, and has(-1) stays false. A removed
// room keeps its slot and is switched on again if added later.
void MoveRules::add(int c) {
  if (c < 0) return;
  for (int i = 0; i < slots_; ++i)
    if (slot_[static_cast<std::size_t>(i)] == c) {
      in_[static_cast<std::size_t>(i)] = true;
      return;
    }
  slot_[static_cast<std::size_t>(slots_)] = c;
  in_[static_cast<std::size_t>(slots_)] = true;
  ++slots_;
}

void MoveRules::remove(int c) {
  for (int i = 0; i < slots_; ++i)
    if (slot_[static_cast<std::size_t>(i)] == c) in_[static_cast<std::size_t>(i)] = false;
}

void MoveRules::remove_with_partner(int c) {
  remove(c);
  remove(partner(c));
}

bool MoveRules::fox_cannot_follow(int fox) const {
  RoomType t = stage_.kind_at(state_, fox).type;
  return t == RoomType::StickWall || (t == RoomType::OneWayY && is_horizontal(d_)) ||
         (t == RoomType::OneWayX && is_vertical(d_));
}

bool MoveRules::select_affected(int cell) {
  add(cell);
  RoomType type = stage_.kind_at(state_, cell).type;
  if (type == RoomType::StickWall || type == RoomType::None) return false;
  if (type == RoomType::OneWayX && is_vertical(d_)) return false;
  if (type == RoomType::OneWayY && is_horizontal(d_)) return false;
  Piece piece = state_.piece(cell);
  if (piece == Piece::Fox) return false;  // the fox's room is never pushed directly
  if (piece == Piece::Heroine) {
    add(partner(cell));
    add_fox_after_heroine();
    return true;
  }
  int p = partner(cell);
  if (p < 0) return true;
  add(p);
  if (state_.piece(p) == Piece::Fox) return false;
  if (state_.piece(p) == Piece::Heroine && fox_ >= 0) {
    add(fox_);
    // The fox's own partner is not added here: a linked fox room then leaves the set with
    // its pair (the couple pass), so the fox stays and its pair is never split.
    if (fox_cannot_follow(fox_)) remove(fox_);
  }
  return true;
}

void MoveRules::add_fox_after_heroine() {
  if (fox_ < 0) return;
  add(fox_);
  // First matching rule only: a linked fox room always goes with its partner.
  if (stage_.kind_at(state_, fox_).linked()) {
    add(partner(fox_));
  } else if (fox_cannot_follow(fox_)) {
    remove(fox_);
  }
}

MoveRules::Members MoveRules::members() const {
  Members m;
  for (int i = 0; i < slots_; ++i)
    if (in_[static_cast<std::size_t>(i)]) m.cell[static_cast<std::size_t>(m.count++)] = slot_[static_cast<std::size_t>(i)];
  std::sort(m.cell.begin(), m.cell.begin() + m.count);  // the set's order: ascending cell number
  return m;
}

// members() is a snapshot, so removing rooms inside the loop is harmless. If the heroine goes out
// only as a partner, the fox is left for couple_pass to drop.
void MoveRules::border_pass() {
  for (int r : members()) {
    if (stage_.neighbour(r, d_) >= 0) continue;
    remove_with_partner(r);
    if (r == heroine_ && fox_ >= 0) remove_with_partner(fox_);
  }
}

void MoveRules::block_room(int r) {
  remove(r);
  int p = partner(r);
  if (p >= 0) {
    remove(p);
    if (p == heroine_ && fox_ >= 0) remove(fox_);
  }
  if (r == heroine_ && fox_ >= 0) {
    remove_with_partner(fox_);
  } else if (r == fox_ && heroine_ >= 0) {
    // A blocked fox holds the heroine back only if the room ahead of her stays. With her in cell
    // 3, the fox in 4 and a staying room in 5, a push right removes 4 first, so 3 now faces a
    // staying room and is removed too.
    int front = stage_.neighbour(heroine_, d_);
    if (front >= 0 && state_.has_room(front) && !has(front)) {
      remove(heroine_);
      remove(partner(front));
    }
  }
}

// A room in front is no obstacle while it is moving too. With unlinked rooms 0 and 1 moving right
// against a staying room 2, this pass removes only 1; room 0 is found blocked on the next one.
bool MoveRules::blocked_pass() {
  bool changed = false;
  for (int r : members()) {
    int front = stage_.neighbour(r, d_);
    if (front < 0) {  // only reachable for rooms a later repeat looks at again
      if (has(r)) {
        block_room(r);
        changed = true;
      }
      continue;
    }
    if (!state_.has_room(front) || has(front)) continue;
    block_room(r);
    changed = true;
  }
  return changed;
}

bool MoveRules::couple_pass() {
  bool changed = false;
  for (int r : members()) {
    int p = partner(r);
    if (p >= 0 && !has(p)) {
      remove(r);
      changed = true;
    }
  }
  // The fox follows the heroine, so it may not move once she has dropped out. The reverse does not
  // hold: she can leave it behind.
  if (heroine_joined_ && !has(heroine_) && has(fox_)) {
    remove_with_partner(fox_);
    changed = true;
  }
  return changed;
}

std::vector<int> movable_rooms(const RoomStage& stage, const RoomState& state, int cell,
                               Direction d) {
  return MoveRules(stage, state, d).movable_rooms(cell);
}

}  // namespace tisa::puzzle
