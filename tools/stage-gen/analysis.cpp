#include "analysis.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_set>

#include "puzzle/block_rules.h"
#include "puzzle/block_solver.h"
#include "puzzle/move_rules.h"
#include "puzzle/room_rules.h"
#include "puzzle/room_solver.h"

namespace stagegen {

using namespace tisa::puzzle;

namespace {

char letter(Direction d) {
  switch (d) {
    case Direction::Left: return 'L';
    case Direction::Right: return 'R';
    case Direction::Up: return 'U';
    case Direction::Down: return 'D';
    default: return '?';
  }
}

bool split_token(const std::string& t, int& cell, char& l) {
  if (t.size() < 2) return false;
  l = t.back();
  std::string num = t.substr(0, t.size() - 1);
  if (num.empty() || num.size() > 4) return false;
  for (char c : num)
    if (c < '0' || c > '9') return false;
  cell = std::stoi(num);
  return true;
}

Direction of_letter(char l) {
  switch (l) {
    case 'L': return Direction::Left;
    case 'R': return Direction::Right;
    case 'U': return Direction::Up;
    case 'D': return Direction::Down;
    default: return Direction::None;
  }
}

std::string room_key(const RoomState& s) {
  std::string k(s.key_size(), '\0');
  s.write_key(reinterpret_cast<std::uint8_t*>(k.data()));
  return k;
}

std::string block_key(const BlockState& s) {
  std::string k(s.key_size(), '\0');
  s.write_key(reinterpret_cast<std::uint8_t*>(k.data()));
  return k;
}

// Where every piece would stand if the rooms only slid: the cells before the
// move mapped through the slide.
std::vector<std::pair<int, Piece>> slid_pieces(const RoomStage& stage, const RoomState& s,
                                               const RoomMove& m, std::vector<int>* moved_before) {
  std::vector<int> moved;
  if (m.kind == RoomMove::Kind::Push) moved = movable_rooms(stage, s, m.cell, m.dir);
  if (moved_before) *moved_before = moved;
  std::vector<std::pair<int, Piece>> out;
  for (int c = 0; c < s.cell_count(); ++c) {
    if (!s.has_room(c) || s.piece(c) == Piece::None) continue;
    int at = c;
    if (std::find(moved.begin(), moved.end(), c) != moved.end()) at = stage.neighbour(c, m.dir);
    out.push_back({at, s.piece(c)});
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::pair<int, Piece>> pieces_of(const RoomState& s) {
  std::vector<std::pair<int, Piece>> out;
  for (int c = 0; c < s.cell_count(); ++c)
    if (s.has_room(c) && s.piece(c) != Piece::None) out.push_back({c, s.piece(c)});
  return out;
}

struct MoveEffects {
  bool heroine_walked = false, heroine_room_moved = false, monster_walked = false;
  bool f_eaten = false, warp = false, unlock = false;
  bool linked = false, cloud = false, oneway = false;
};

MoveEffects effects(const RoomStage& stage, const RoomState& before, const RoomMove& m,
                    const RoomState& after) {
  MoveEffects e;
  std::vector<int> moved;
  auto slid = slid_pieces(stage, before, m, &moved);
  auto now = pieces_of(after);
  int h0 = before.find_piece(Piece::Heroine);
  for (int c : moved) {
    if (c == h0) e.heroine_room_moved = true;
    const RoomKind& k = stage.kind_at(before, c);
    e.linked |= k.linked();
    e.cloud |= k.cloud;
    e.oneway |= k.type == RoomType::OneWayX || k.type == RoomType::OneWayY;
  }
  auto cell_of = [](const std::vector<std::pair<int, Piece>>& v, Piece p) {
    for (auto& [c, q] : v)
      if (q == p) return c;
    return -1;
  };
  auto far = [&](int a, int b) {
    if (a < 0 || b < 0) return false;
    int dx = a % stage.width - b % stage.width, dy = a / stage.width - b / stage.width;
    return std::abs(dx) + std::abs(dy) > 1;
  };
  int hs = cell_of(slid, Piece::Heroine), ha = cell_of(now, Piece::Heroine);
  e.heroine_walked = hs != ha;
  if (far(hs, ha)) e.warp = true;
  for (Piece p : {Piece::MonsterB, Piece::MonsterF, Piece::MonsterG}) {
    std::multiset<int> a, b;
    for (auto& [c, q] : slid)
      if (q == p) a.insert(c);
    for (auto& [c, q] : now)
      if (q == p) b.insert(c);
    if (a != b) e.monster_walked = true;
    if (p == Piece::MonsterF && b.size() < a.size()) e.f_eaten = true;
  }
  e.unlock = before.locked() && !after.locked();
  return e;
}

struct Bounded {
  Reach reach = Reach::Unknown;
  int length = -1;
  bool exhausted = false;
  std::size_t explored = 0;
};

// Breadth-first search to a clear within `max_depth` moves, giving up past `max_states`.
// `take(state, move, result)` says whether a move's result may be walked on from.
template <class Stage, class State, class Key, class Take>
Bounded bounded_search(const Stage& stage, const State& from, int max_depth, std::size_t max_states, Key key,
                       Take take) {
  Bounded b;
  if (stage.heroine_on_goal(from)) {
    b.reach = Reach::Within;
    b.length = 0;
    return b;
  }
  std::unordered_set<std::string> seen;
  std::vector<State> level{from}, next;
  seen.insert(key(from));
  for (int depth = 0; depth < max_depth; ++depth) {
    next.clear();
    for (const State& s : level) {
      ++b.explored;
      for (const auto& m : candidate_moves(stage, s)) {
        auto r = apply(stage, s, m);
        if (!take(s, m, r)) continue;
        if (r.outcome == MoveOutcome::Cleared) {
          b.reach = Reach::Within;
          b.length = depth + 1;
          return b;
        }
        if (seen.insert(key(r.state)).second) next.push_back(std::move(r.state));
      }
      if (seen.size() > max_states) return b;  // Unknown
    }
    if (next.empty()) {
      b.reach = Reach::Beyond;
      b.exhausted = true;
      return b;
    }
    level.swap(next);
  }
  b.reach = Reach::Beyond;
  return b;
}

Bounded bounded_room_search(const RoomStage& stage, const RoomState& from, int max_depth,
                            std::size_t max_states, const RoomFilter& allowed) {
  auto take = [&](const RoomState& s, const RoomMove& m, const RoomMoveResult& r) {
    if (allowed && !allowed(stage, s, m)) return false;
    return r.outcome != MoveOutcome::Refused && r.outcome != MoveOutcome::Lost && !r.timing_dependent;
  };
  return bounded_search(stage, from, max_depth, max_states, room_key, take);
}

Bounded bounded_block_search(const BlockStage& stage, const BlockState& from, int max_depth,
                             std::size_t max_states) {
  auto take = [](const BlockState&, const BlockMove&, const BlockMoveResult& r) {
    return r.outcome != MoveOutcome::Refused;
  };
  return bounded_search(stage, from, max_depth, max_states, block_key, take);
}

}  // namespace

std::string room_token(const RoomMove& m) {
  return std::to_string(m.cell) + (m.kind == RoomMove::Kind::DoublePress ? 'T' : letter(m.dir));
}

std::string block_token(const BlockMove& m) { return std::to_string(m.cell) + letter(m.dir); }

bool parse_room_token(const std::string& t, RoomMove& out) {
  int cell;
  char l;
  if (!split_token(t, cell, l)) return false;
  if (l == 'T') {
    out = RoomMove::double_press(cell);
    return true;
  }
  Direction d = of_letter(l);
  if (d == Direction::None) return false;
  out = RoomMove::push(cell, d);
  return true;
}

bool parse_block_token(const std::string& t, BlockMove& out) {
  int cell;
  char l;
  if (!split_token(t, cell, l)) return false;
  Direction d = of_letter(l);
  if (d == Direction::None) return false;
  out = {cell, d};
  return true;
}

std::string join(const std::vector<std::string>& tokens) {
  std::string out;
  for (const auto& t : tokens) out += (out.empty() ? "" : " ") + t;
  return out;
}

std::vector<std::string> split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

int Evaluation::winning_first() const {
  return static_cast<int>(std::count_if(first.begin(), first.end(), [&](const FirstMove& f) {
    return f.reach == Reach::Within && f.total == length;
  }));
}
int Evaluation::traps() const {
  return static_cast<int>(
      std::count_if(first.begin(), first.end(), [](const FirstMove& f) { return f.reach == Reach::Beyond; }));
}
int Evaluation::tempting_traps() const {
  return static_cast<int>(std::count_if(first.begin(), first.end(), [](const FirstMove& f) {
    return f.reach == Reach::Beyond && f.tempting;
  }));
}
int Evaluation::dead_first() const {
  return static_cast<int>(std::count_if(first.begin(), first.end(), [](const FirstMove& f) { return f.dead; }));
}
int Evaluation::alive_first() const {
  return static_cast<int>(
      std::count_if(first.begin(), first.end(), [](const FirstMove& f) {
        return f.reach == Reach::Within || (f.reach == Reach::Beyond && !f.dead);
      }));
}
std::string Evaluation::trap_token() const {
  for (const FirstMove& f : first)
    if (f.reach == Reach::Beyond && f.tempting) return f.token;
  for (const FirstMove& f : first)
    if (f.reach == Reach::Beyond) return f.token;
  return "";
}

Reach bounded_rooms(const RoomStage& stage, const RoomState& from, int max_depth,
                    std::size_t max_states, const RoomFilter& allowed, int& length,
                    std::size_t* explored) {
  Bounded b = bounded_room_search(stage, from, max_depth, max_states, allowed);
  length = b.length;
  if (explored) *explored = b.explored;
  return b.reach;
}

Reach prove_trap(const RoomStage& stage, const std::string& token, int length,
                 std::size_t max_states) {
  RoomMove m;
  if (!parse_room_token(token, m)) return Reach::Unknown;
  RoomMoveResult r = apply(stage, stage.initial, m);
  if (r.outcome != MoveOutcome::Continues || r.timing_dependent) return Reach::Unknown;
  return bounded_room_search(stage, r.state, length + 1, max_states, nullptr).reach;
}

bool settle_unknown_traps(const RoomStage& stage, Evaluation& e, std::size_t max_states) {
  bool proved = false;
  for (FirstMove& f : e.first)
    if (f.tempting && !f.lost && f.reach == Reach::Unknown &&
        prove_trap(stage, f.token, e.length, max_states) == Reach::Beyond) {
      f.reach = Reach::Beyond;
      proved = true;
    }
  return proved;
}

bool needs_heroine_room(const RoomStage& stage, std::size_t max_states) {
  RoomFilter keep_still = [](const RoomStage& st, const RoomState& s, const RoomMove& m) {
    if (m.kind != RoomMove::Kind::Push) return true;
    auto moved = movable_rooms(st, s, m.cell, m.dir);
    int h = s.find_piece(Piece::Heroine);
    return std::find(moved.begin(), moved.end(), h) == moved.end();
  };
  Bounded b = bounded_room_search(stage, stage.initial, 1000, max_states, keep_still);
  return b.reach == Reach::Beyond && b.exhausted;
}

bool needs_double_press(const RoomStage& stage, int depth, std::size_t max_states) {
  RoomFilter no_press = [](const RoomStage&, const RoomState&, const RoomMove& m) {
    return m.kind == RoomMove::Kind::Push;
  };
  Bounded b = bounded_room_search(stage, stage.initial, depth, max_states, no_press);
  return b.reach == Reach::Beyond;
}

Evaluation evaluate_rooms(const RoomStage& stage, const EvalOptions& o) {
  Evaluation e;
  SolveLimits limits;
  limits.max_states = o.max_states;
  Solution<RoomMove> sol = solve_rooms(stage, limits);
  e.status = sol.status;
  e.explored = sol.stats.explored;
  if (!e.solvable()) return e;
  e.length = static_cast<int>(sol.moves.size());
  RoomState s = stage.initial;
  for (const RoomMove& m : sol.moves) {
    e.tokens.push_back(room_token(m));
    RoomMoveResult r = apply(stage, s, m);
    MoveEffects fx = effects(stage, s, m, r.state);
    e.features.heroine_walks += fx.heroine_walked;
    e.features.heroine_room_moved |= fx.heroine_room_moved;
    e.features.double_press |= m.kind == RoomMove::Kind::DoublePress;
    e.features.warp |= fx.warp;
    e.features.monster_walked |= fx.monster_walked;
    e.features.f_eaten |= fx.f_eaten;
    e.features.unlock |= fx.unlock;
    e.features.linked_moved |= fx.linked;
    e.features.cloud_moved |= fx.cloud;
    e.features.oneway_moved |= fx.oneway;
    s = r.state;
  }
  if (!o.first_moves) return e;
  e.first_known = true;
  for (const RoomMove& m : candidate_moves(stage, stage.initial)) {
    RoomMoveResult r = apply(stage, stage.initial, m);
    if (r.outcome == MoveOutcome::Refused) continue;
    FirstMove f;
    f.token = room_token(m);
    MoveEffects fx = effects(stage, stage.initial, m, r.state);
    f.tempting = fx.heroine_walked || fx.heroine_room_moved;
    if (r.outcome == MoveOutcome::Lost) {
      f.lost = true;
      f.reach = Reach::Unknown;
    } else if (o.only_tempting && !f.tempting && r.outcome != MoveOutcome::Cleared) {
      f.reach = Reach::Unknown;
    } else if (r.timing_dependent) {
      f.reach = Reach::Unknown;
    } else if (r.outcome == MoveOutcome::Cleared) {
      f.reach = Reach::Within;
      f.total = 1;
    } else if (o.solver_first_moves) {
      // The solver's breadth-first search gives the exact length after the move
      // (or proves there is none); a length of L + 2 or more makes it a trap.
      SolveLimits fl;
      fl.max_states = o.first_move_states;
      Solution<RoomMove> after = solve_rooms_from(stage, r.state, fl);
      if (after.status == SolveStatus::Unsolvable) {
        f.reach = Reach::Beyond;
        f.dead = true;
      } else if (after.status == SolveStatus::Solvable) {
        int total = static_cast<int>(after.moves.size()) + 1;
        f.reach = total <= e.length + 2 ? Reach::Within : Reach::Beyond;
        if (f.reach == Reach::Within) f.total = total;
      }
    } else {
      Bounded b = bounded_room_search(stage, r.state, e.length + 1, o.first_move_states, nullptr);
      f.reach = b.reach;
      if (b.reach == Reach::Within) f.total = b.length + 1;
      if (b.reach == Reach::Beyond) {
        f.dead = b.exhausted;
        if (!f.dead && o.prove_dead) {
          SolveLimits dl;
          dl.max_states = o.dead_states;
          f.dead = solve_rooms_from(stage, r.state, dl).status == SolveStatus::Unsolvable;
        }
      }
    }
    e.first.push_back(f);
  }
  return e;
}

Evaluation evaluate_blocks(const BlockStage& stage, const EvalOptions& o) {
  Evaluation e;
  SolveLimits limits;
  limits.max_states = o.max_states;
  Solution<BlockMove> sol = solve_blocks(stage, limits);
  e.status = sol.status;
  e.explored = sol.stats.explored;
  if (!e.solvable()) return e;
  e.length = static_cast<int>(sol.moves.size());
  for (const BlockMove& m : sol.moves) e.tokens.push_back(block_token(m));
  if (!o.first_moves) return e;
  e.first_known = true;
  for (const BlockMove& m : candidate_moves(stage, stage.initial)) {
    BlockMoveResult r = apply(stage, stage.initial, m);
    if (r.outcome == MoveOutcome::Refused) continue;
    FirstMove f;
    f.token = block_token(m);
    f.tempting = r.walked;
    if (r.outcome == MoveOutcome::Cleared) {
      f.reach = Reach::Within;
      f.total = 1;
    } else {
      Bounded b = bounded_block_search(stage, r.state, e.length + 1, o.first_move_states);
      f.reach = b.reach;
      if (b.reach == Reach::Within) f.total = b.length + 1;
      f.dead = b.reach == Reach::Beyond && b.exhausted;
    }
    e.first.push_back(f);
  }
  return e;
}

Replay replay_rooms(const RoomStage& stage, const std::vector<std::string>& tokens) {
  Replay r;
  RoomState s = stage.initial;
  for (const std::string& t : tokens) {
    RoomMove m;
    if (!parse_room_token(t, m)) {
      r.parsed = false;
      return r;
    }
    if (r.cleared || r.lost) return r;
    RoomMoveResult res = apply(stage, s, m);
    if (res.outcome == MoveOutcome::Refused) {
      r.refused = true;
      return r;
    }
    ++r.moves;
    r.timing |= res.timing_dependent;
    r.lost = res.outcome == MoveOutcome::Lost;
    r.cleared = res.outcome == MoveOutcome::Cleared;
    s = res.state;
  }
  return r;
}

Replay replay_blocks(const BlockStage& stage, const std::vector<std::string>& tokens) {
  Replay r;
  BlockState s = stage.initial;
  for (const std::string& t : tokens) {
    BlockMove m;
    if (!parse_block_token(t, m)) {
      r.parsed = false;
      return r;
    }
    if (r.cleared) return r;
    BlockMoveResult res = apply(stage, s, m);
    if (res.outcome == MoveOutcome::Refused) {
      r.refused = true;
      return r;
    }
    ++r.moves;
    r.cleared = res.outcome == MoveOutcome::Cleared;
    s = res.state;
  }
  return r;
}

}  // namespace stagegen
