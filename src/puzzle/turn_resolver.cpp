#include "puzzle/turn_resolver.h"

namespace tisa::puzzle {

TurnReport TurnResolver::resolve(const std::vector<int>& acting) {
  for (int c : acting) decide(c);
  // Walks started in one frame end together and settle in the order they
  // started; the fox's meeting ends its animation first, so the heroine's walk
  // into the fox's room comes last.
  for (const Walk& w : walks_) {
    if (report_.lost) break;
    perform(w);
  }
  for (const Walk& m : meetings_) {
    if (report_.lost) break;
    perform(m);
  }
  if (warped_ && walks_.size() + meetings_.size() > 1) report_.timing_dependent = true;
  if (report_.lost && report_.cleared) {
    // The clear and the attack animations race; count it as lost.
    report_.timing_dependent = true;
    report_.cleared = false;
  }
  return report_;
}

Tag TurnResolver::tag_at(int cell) const {
  return tag_of(state_.piece(cell), stage_.kind_at(state_, cell).cloud);
}

void TurnResolver::decide(int cell) {
  if (!state_.has_room(cell)) return;
  Direction door = state_.door(cell);
  int n = stage_.neighbour(cell, door);
  if (n < 0 || !state_.has_room(n) || !faces(door, state_.door(n))) return;
  switch (react(tag_at(cell), tag_at(n))) {
    case Reaction::Walk: add_walk(cell, n); break;
    case Reaction::Pull: add_walk(n, cell); break;
    case Reaction::Meet: add_meeting(cell, n); break;
    case Reaction::Refuse:
    case Reaction::Nothing: break;
  }
}

void TurnResolver::add_walk(int from, int to) {
  // When both rooms of a facing pair moved, both sides may start the same
  // walk; the second copy ends where the first did.
  for (const Walk& w : walks_)
    if (w.from == from && w.to == to) return;
  walks_.push_back({from, to, state_.piece(from), state_.piece(to)});
}

void TurnResolver::add_meeting(int a, int b) {
  int heroine = state_.piece(a) == Piece::Heroine ? a : b;
  int fox = heroine == a ? b : a;
  for (const Walk& m : meetings_)
    if (m.from == heroine) return;  // the fox's "End" plays once
  meetings_.push_back({heroine, fox, Piece::Heroine, Piece::Fox});
}

void TurnResolver::perform(const Walk& w) {
  if (state_.piece(w.from) != w.walker || state_.piece(w.to) != w.resident) {
    // An earlier warp changed one of the two rooms while this walk ran. Keep
    // every piece: the walk is dropped when its walker is gone or when a piece
    // now stands where it was going.
    report_.timing_dependent = true;
    if (state_.piece(w.from) != w.walker || state_.piece(w.to) != Piece::None) return;
  }
  Piece resident = state_.piece(w.to);
  Contact c = contact(w.walker, resident, w.to);
  Piece standing = settle(c, w.walker, resident);
  if (report_.lost) return;
  state_.set_piece(w.from, Piece::None);
  state_.set_piece(w.to, standing);
  if (!c.walker_gone && stage_.kind_at(state_, w.to).portal) potal_check(w.walker, w.to);
}

void TurnResolver::potal_check(Piece walker, int at) {
  int far = stage_.other_portal(state_, at);
  if (far < 0 || !may_warp(walker, tag_at(far))) return;
  warped_ = true;
  Piece resident = state_.piece(far);
  Contact c = contact(walker, resident, far);
  Piece standing = settle(c, walker, resident);
  if (report_.lost) return;
  // When the portals' animation ends, the room left behind holds no piece that
  // can travel and becomes empty; the far room names the piece standing there.
  state_.set_piece(at, Piece::None);
  state_.set_piece(far, standing);
}

TurnResolver::Contact TurnResolver::contact(Piece walker, Piece resident, int room) const {
  auto is_attacker = [](Piece p) { return p == Piece::MonsterB || p == Piece::MonsterG; };
  auto is_prey = [](Piece p) { return p == Piece::Heroine || p == Piece::Fox; };
  Contact c;
  if ((is_attacker(walker) && is_prey(resident)) || (is_prey(walker) && is_attacker(resident)))
    c.lost = true;
  if (resident == Piece::Talisman) {  // whatever touches the talisman opens the lock
    c.unlock = true;
    c.resident_gone = true;
  }
  if (walker == Piece::Heroine && resident == Piece::Fox) {
    c.unlock = true;
    c.resident_gone = true;
  }
  if (walker == Piece::Fox && resident == Piece::Heroine) {
    c.unlock = true;
    c.walker_gone = true;
  }
  if (walker == Piece::MonsterB && resident == Piece::MonsterF) c.resident_gone = true;
  if (walker == Piece::MonsterF && resident == Piece::MonsterB) c.walker_gone = true;
  if (walker == Piece::Heroine && stage_.kind_at(state_, room).goal) c.cleared = true;
  return c;
}

Piece TurnResolver::settle(const Contact& c, Piece walker, Piece resident) {
  if (c.lost) report_.lost = true;
  if (c.cleared) report_.cleared = true;
  if (c.unlock) unlock();
  if (!c.walker_gone) return walker;
  return c.resident_gone ? Piece::None : resident;
}

void TurnResolver::unlock() {
  if (!state_.locked()) return;  // a second key piece only plays the animation again
  state_.set_locked(false);
  for (int c = 0; c < state_.cell_count(); ++c)
    if (state_.has_room(c) && stage_.kind_at(state_, c).lock) state_.set_door(c, stage_.lock_buffer);
}

}  // namespace tisa::puzzle
