/*
 * Adapts the room board to the generic search. RoomSpace turns states into fixed-size byte keys
 * and expands them by playing moves through apply, while encode and decode pack a move into one
 * number. The space keeps references, so the stage and starting state must outlive the search.
 */
#include "puzzle/room_solver.h"

#include <vector>

#include "puzzle/bfs_search.h"
#include "puzzle/room_rules.h"

namespace tisa::puzzle {

namespace {

// The low three bits hold the kind: 0 to 3 index kDirections and 4 is a double press. A double
// press on cell 7 gives 7 * 8 + 4 = 60, which decode splits back into 7 and 4. A push whose
// direction is not in kDirections would come back as a double press.
std::uint32_t encode(const RoomMove& m) {
  std::uint32_t sub = 4;
  if (m.kind == RoomMove::Kind::Push) {
    for (std::uint32_t i = 0; i < 4; ++i)
      if (kDirections[i] == m.dir) sub = i;
  }
  return static_cast<std::uint32_t>(m.cell) * 8 + sub;
}

RoomMove decode(std::uint32_t code) {
  int cell = static_cast<int>(code / 8);
  std::uint32_t sub = code % 8;
  return sub == 4 ? RoomMove::double_press(cell) : RoomMove::push(cell, kDirections[sub]);
}

class RoomSpace {
 public:
  RoomSpace(const RoomStage& stage, const RoomState& from, bool allow_timing)
      : stage_(stage), from_(from), allow_timing_(allow_timing) {}

  std::size_t key_size() const { return from_.key_size(); }
  void initial_key(std::uint8_t* out) const { from_.write_key(out); }
  bool solved(const std::uint8_t* key) const {
    return stage_.heroine_on_goal(RoomState::from_key(key, stage_.cell_count()));
  }

  template <class Emit>
  void expand(const std::uint8_t* key, Emit&& emit) const {
    RoomState s = RoomState::from_key(key, stage_.cell_count());
    // One buffer serves all the moves, so the bytes handed to emit hold only until the next move
    // is written.
    std::vector<std::uint8_t> child(key_size());
    for (int c = 0; c < s.cell_count(); ++c) {
      if (!s.has_room(c)) continue;
      for (Direction d : kDirections) try_move(s, RoomMove::push(c, d), child, emit);
      if (stage_.kind_at(s, c).little_wall) try_move(s, RoomMove::double_press(c), child, emit);
    }
  }

  // Refused and lost moves end here, and so do timing-dependent ones unless allowed. The last
  // argument to emit marks a child that already clears the stage.
  template <class Emit>
  void try_move(const RoomState& s, const RoomMove& m, std::vector<std::uint8_t>& child,
                Emit& emit) const {
    if (surely_refused(s, m)) return;
    RoomMoveResult r = apply(stage_, s, m);
    if (r.outcome == MoveOutcome::Refused || r.outcome == MoveOutcome::Lost) return;
    if (r.timing_dependent && !allow_timing_) return;
    r.state.write_key(child.data());
    emit(encode(m), child.data(), r.outcome == MoveOutcome::Cleared);
  }

 private:
  // A lone room (no partner, no heroine, so nothing goes with it) moves only
  // into an empty cell; skipping the rest saves most of the work on full boards.
  bool surely_refused(const RoomState& s, const RoomMove& m) const {
    // True must mean that apply would refuse, or solutions get lost. False promises nothing: a
    // stuck room facing an empty cell passes here and is refused later by MoveRules.
    if (m.kind != RoomMove::Kind::Push) return false;
    if (stage_.kind_at(s, m.cell).linked() || s.piece(m.cell) == Piece::Heroine) return false;
    int front = stage_.neighbour(m.cell, m.dir);
    return front < 0 || s.has_room(front);
  }

  const RoomStage& stage_;
  const RoomState& from_;
  bool allow_timing_;
};

}  // namespace

Solution<RoomMove> solve_rooms_from(const RoomStage& stage, const RoomState& from,
                                    const SolveLimits& limits) {
  RoomSpace space(stage, from, limits.allow_timing_dependent);
  return SolveSpace<RoomMove>(space, limits, decode);
}

Solution<RoomMove> solve_rooms(const RoomStage& stage, const SolveLimits& limits) {
  return solve_rooms_from(stage, stage.initial, limits);
}

}  // namespace tisa::puzzle
