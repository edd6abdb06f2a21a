/*
 * Plays one whole turn on a copy of the state. apply checks the cell, then slides rooms or swaps a
 * little wall with a doorway, and finish_turn passes the changed cells to TurnResolver and
 * translates its report. Early returns keep the default outcome, Refused, together with the
 * untouched copy.
 */
#include "puzzle/room_rules.h"

#include "puzzle/move_rules.h"
#include "puzzle/turn_resolver.h"

namespace tisa::puzzle {

namespace {

// Slides the rooms one cell; every target is empty or left by a moving room.
std::vector<int> slide_rooms(const RoomStage& stage, RoomState& state, const std::vector<int>& rooms,
                             Direction d) {
  // Lift all the rooms before placing one, because a target may be another room's old cell:
  // sliding 3 and then 4 to the right in a single loop would overwrite 4 before it was read.
  std::vector<std::uint16_t> packed;
  packed.reserve(rooms.size());
  for (int c : rooms) {
    packed.push_back(state.packed(c));
    state.clear_cell(c);
  }
  std::vector<int> targets;
  targets.reserve(rooms.size());
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // Never -1 here, since MoveRules has dropped rooms that face a border.
    int t = stage.neighbour(rooms[i], d);
    state.set_packed(t, packed[i]);
    targets.push_back(t);
  }
  return targets;
}

// The little wall and the open doorway change places.
void swap_doorways(RoomState& state, int cell) {
  Direction little = state.little_wall(cell);
  Direction open = state.door(cell);
  // Equal sides leave the state as it is, yet the turn is still resolved.
  if (little == open) return;
  state.set_door(cell, little);
  state.set_little_wall(cell, open);
}

RoomMoveResult finish_turn(const RoomStage& stage, RoomMoveResult r) {
  TurnReport t = TurnResolver(stage, r.state).resolve(r.moved);
  r.timing_dependent = t.timing_dependent;
  // Losing is tested first, so a turn reported as both lost and cleared counts as lost.
  r.outcome = t.lost ? MoveOutcome::Lost : t.cleared ? MoveOutcome::Cleared : MoveOutcome::Continues;
  return r;
}

bool valid_cell(const RoomState& state, int cell) {
  return cell >= 0 && cell < state.cell_count() && state.has_room(cell);
}

}  // namespace

RoomMoveResult apply(const RoomStage& stage, const RoomState& state, const RoomMove& move) {
  RoomMoveResult r;
  r.state = state;
  if (!valid_cell(state, move.cell)) return r;
  if (move.kind == RoomMove::Kind::DoublePress) {
    if (!stage.kind_at(state, move.cell).little_wall) return r;
    swap_doorways(r.state, move.cell);
    r.moved = {move.cell};
    return finish_turn(stage, std::move(r));
  }
  std::vector<int> rooms = movable_rooms(stage, state, move.cell, move.dir);
  if (rooms.empty()) return r;
  r.moved = slide_rooms(stage, r.state, rooms, move.dir);
  return finish_turn(stage, std::move(r));
}

std::vector<RoomMove> candidate_moves(const RoomStage& stage, const RoomState& state) {
  std::vector<RoomMove> out;
  for (int c = 0; c < state.cell_count(); ++c) {
    if (!state.has_room(c)) continue;
    for (Direction d : kDirections) out.push_back(RoomMove::push(c, d));
    if (stage.kind_at(state, c).little_wall) out.push_back(RoomMove::double_press(c));
  }
  return out;
}

}  // namespace tisa::puzzle
