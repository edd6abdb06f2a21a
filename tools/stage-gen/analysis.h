#pragma once
// What the generator and the report want to know about a stage, all proved with
// the puzzle's own rules: the shortest solution and its move tokens, the states
// the solver explored, and for every first move whether a shortest solution
// still follows it, whether it is a trap (after it no solution exists, or the
// shortest one is at least three moves longer) and whether it tempts (the
// heroine walks or her room moves).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/block_stage.h"
#include "puzzle/block_move.h"
#include "puzzle/room_move.h"
#include "puzzle/room_stage.h"
#include "puzzle/solve_types.h"

namespace stagegen {

// "7R", "4T" (room board: the cell of the room before the move and L, R, U, D
// or T for a double press); the block board uses the anchor cell of the piece.
std::string room_token(const tisa::puzzle::RoomMove& m);
std::string block_token(const tisa::puzzle::BlockMove& m);
// Parses one token; false when it is not a cell number and one of the letters.
bool parse_room_token(const std::string& t, tisa::puzzle::RoomMove& out);
bool parse_block_token(const std::string& t, tisa::puzzle::BlockMove& out);
std::string join(const std::vector<std::string>& tokens);
std::vector<std::string> split(const std::string& text);

enum class Reach { Within, Beyond, Unknown };

struct FirstMove {
  std::string token;
  bool lost = false;      // the move loses the stage at once
  int total = -1;         // length of the best solution that starts with it, when within the bound
  Reach reach = Reach::Unknown;
  bool tempting = false;  // the heroine walks or her room moves
  bool dead = false;      // proved: no solution at all after it (report only)
};

struct Features {
  int heroine_walks = 0;
  bool double_press = false, warp = false, monster_walked = false, f_eaten = false;
  bool unlock = false, linked_moved = false, cloud_moved = false, oneway_moved = false;
  bool heroine_room_moved = false;
};

struct Evaluation {
  std::string error;  // the reader's message when the file is refused
  tisa::puzzle::SolveStatus status = tisa::puzzle::SolveStatus::Unknown;
  int length = -1;
  std::vector<std::string> tokens;
  std::size_t explored = 0;
  std::vector<FirstMove> first;  // every accepted first move
  bool first_known = false;      // the first moves were looked at
  Features features;

  bool solvable() const { return status == tisa::puzzle::SolveStatus::Solvable; }
  int winning_first() const;  // first moves that begin a shortest solution
  int traps() const;          // proved traps
  int tempting_traps() const;
  int dead_first() const;
  // First moves after which a solution still exists (exact with the solver's
  // first-move search; with the bounded search, a trap not proved dead counts).
  int alive_first() const;
  std::string trap_token() const;  // a proved trap, tempting ones first; "" if none
};

struct EvalOptions {
  std::size_t max_states = 200'000;  // for the shortest solution
  bool first_moves = true;
  std::size_t first_move_states = 200'000;  // for each first move's bounded search
  bool prove_dead = false;  // also search each trap to its end (report)
  // Look at first moves with the puzzle's solver (fast; exact lengths) instead
  // of the bounded search of this tool (used for the proofs in the tests).
  bool solver_first_moves = false;
  // Search only after the first moves that tempt (the heroine walks or her room
  // moves); the others are listed unsearched. Cheap enough for the climb.
  bool only_tempting = false;
  std::size_t dead_states = 400'000;
};

Evaluation evaluate_rooms(const tisa::puzzle::RoomStage& stage, const EvalOptions& o);
Evaluation evaluate_blocks(const tisa::puzzle::BlockStage& stage, const EvalOptions& o);

// A move filter for the lesson checks: true = the move may be played.
using RoomFilter = std::function<bool(const tisa::puzzle::RoomStage&, const tisa::puzzle::RoomState&,
                                      const tisa::puzzle::RoomMove&)>;
// Fewest moves to a clear from `from` using only allowed moves, searching no deeper
// than max_depth; Within with the length in `length`, Beyond when there is none that
// short (or none at all), Unknown when the state budget ran out first.
Reach bounded_rooms(const tisa::puzzle::RoomStage& stage, const tisa::puzzle::RoomState& from,
                    int max_depth, std::size_t max_states, const RoomFilter& allowed, int& length,
                    std::size_t* explored = nullptr);
// Proves a trap: after the first move `token` no clear of at most L + 1 further
// moves exists (Beyond), so any solution starting with it is at least L + 3 long.
// Within when one is found; Unknown when the token is refused, loses, rests on
// timing, or the budget runs out.
Reach prove_trap(const tisa::puzzle::RoomStage& stage, const std::string& token, int length,
                 std::size_t max_states);
// Settles each tempting first move of `e` the solver gave up on (its budget ran out) with
// prove_trap: a move proved Beyond is marked so. True when one was.
bool settle_unknown_traps(const tisa::puzzle::RoomStage& stage, Evaluation& e, std::size_t max_states);
// True when every clear needs the heroine's room to move (C1S1's lesson).
bool needs_heroine_room(const tisa::puzzle::RoomStage& stage, std::size_t max_states = 500'000);
// True when no clear of at most `depth` moves exists without a double press.
bool needs_double_press(const tisa::puzzle::RoomStage& stage, int depth,
                        std::size_t max_states = 500'000);

// Replays tokens through apply(): the number of moves taken, whether the last
// cleared the stage, and whether any move's turn rested on timing.
struct Replay {
  bool parsed = true;
  int moves = 0;
  bool cleared = false;
  bool refused = false, lost = false, timing = false;
};
Replay replay_rooms(const tisa::puzzle::RoomStage& stage, const std::vector<std::string>& tokens);
Replay replay_blocks(const tisa::puzzle::BlockStage& stage, const std::vector<std::string>& tokens);

}  // namespace stagegen
