#pragma once
// The turn after a move: every moved room's piece looks through its doorway
// once, in the order of the moved-room list, and decides against the state as
// the move left it; then the walks it started run to their end, with contacts
// (attacks, monster B eating monster F, the talisman and the fox opening the
// lock, the goal) and portals. The resolver returns the state after every walk
// has ended and every warp has settled.
#include <vector>

#include "puzzle/room_kinds.h"
#include "puzzle/room_stage.h"
#include "puzzle/room_state.h"

namespace tisa::puzzle {

struct TurnReport {
  bool lost = false;     // a monster reached the heroine or the fox
  bool cleared = false;  // the heroine touched a goal
  // The end state rests on an order of events that the rules leave to timing
  // (see the README); a careful caller avoids such moves.
  bool timing_dependent = false;
};

class TurnResolver {
 public:
  TurnResolver(const RoomStage& stage, RoomState& state) : stage_(stage), state_(state) {}

  // `acting`: cells of the rooms whose pieces act, in list order.
  TurnReport resolve(const std::vector<int>& acting);

 private:
  struct Walk {
    int from;
    int to;
    Piece walker;
    Piece resident;  // what stood in the target room when the walk was decided
  };
  struct Contact {
    bool lost = false, walker_gone = false, resident_gone = false, unlock = false,
         cleared = false;
  };

  void decide(int cell);
  void add_walk(int from, int to);
  void add_meeting(int a, int b);
  void perform(const Walk& w);
  void potal_check(Piece walker, int at);
  Contact contact(Piece walker, Piece resident, int room) const;
  // Applies a contact; returns the piece left standing in the room.
  Piece settle(const Contact& c, Piece walker, Piece resident);
  void unlock();
  Tag tag_at(int cell) const;

  const RoomStage& stage_;
  RoomState& state_;
  std::vector<Walk> walks_;
  std::vector<Walk> meetings_;
  TurnReport report_;
  bool warped_ = false;
};

}  // namespace tisa::puzzle
