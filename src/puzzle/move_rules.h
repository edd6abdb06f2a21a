#pragma once
// Which rooms go when one room is pushed one cell: stuck rooms never move,
// one-way rooms move along their axis only, the fox's room is never pushed
// directly, linked pairs go together, the fox's room goes with the heroine's,
// and a room that would leave the board or run into a room that stays stays,
// with everything coupled to it. Rooms never push other rooms.
#include <array>
#include <vector>

#include "puzzle/direction.h"
#include "puzzle/room_stage.h"
#include "puzzle/room_state.h"

namespace tisa::puzzle {

class MoveRules {
 public:
  MoveRules(const RoomStage& stage, const RoomState& state, Direction d);

  // Cells of the rooms that move, in ascending cell order (the order in which
  // their pieces act); empty when the push is refused.
  std::vector<int> movable_rooms(int cell);

 private:
  bool select_affected(int cell);
  void add_fox_after_heroine();
  void border_pass();
  bool blocked_pass();
  bool couple_pass();
  void block_room(int r);
  void add(int c);
  void remove(int c);
  void remove_with_partner(int c);
  bool has(int c) const;
  int partner(int c) const;
  bool fox_cannot_follow(int fox) const;
  struct Members {
    std::array<int, 8> cell{};
    int count = 0;
    const int* begin() const { return cell.data(); }
    const int* end() const { return cell.data() + count; }
  };
  // The rooms in the set now, in ascending cell order (a snapshot).
  Members members() const;

  const RoomStage& stage_;
  const RoomState& state_;
  Direction d_;
  int heroine_ = -1;
  int fox_ = -1;
  bool heroine_joined_ = false;
  // The move set never holds more than the pushed room, its partner, the
  // heroine's or fox's room and the fox's partner: a few slots suffice.
  std::array<int, 8> slot_{};
  std::array<bool, 8> in_{};
  int slots_ = 0;
};

// Convenience form of MoveRules::movable_rooms.
std::vector<int> movable_rooms(const RoomStage& stage, const RoomState& state, int cell,
                               Direction d);

}  // namespace tisa::puzzle
