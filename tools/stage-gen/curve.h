#pragma once
// The stage curve: one line per slot (stage code, board size, pieces, target
// length). Room-sliding lines read
//   "C3S4 5x4 h2 B1 F1 L7"
// and block-slide lines
//   "D2S3 5x5 H2 V2 Q1 L12".
// Room tokens: hN empty cells, f fox, t talisman, wN little walls, sN stuck
// (bamboo) rooms, BN / FN / GN monsters, p a portal pair, oN one-way rooms,
// xN blocked cells, kN linked pairs, cN cloud rooms.
// Block tokens: HN horizontal bars, VN vertical bars, QN squares, cN clouds,
// rN plain rooms besides the heroine's and the goal, zN fixed rooms.
// Both: LN the target length, mN the least length accepted, "lesson" for the
// two teaching stages, "rain" / "snow" for the weather.
#include <string>
#include <vector>

namespace stagegen {

enum class Board { Rooms, Blocks };

struct Slot {
  std::string code;  // "C1S1"
  Board board = Board::Rooms;
  int width = 0, height = 0;
  // Room-sliding board.
  int holes = 1, little_walls = 0, stuck = 0, monster_b = 0, monster_f = 0, monster_g = 0;
  int oneway = 0, blocked = 0, linked = 0, clouds = 0;
  bool fox = false, talisman = false, portal = false;
  // Block-slide board.
  int hbars = 0, vbars = 0, squares = 0, bclouds = 0, rooms = 0, fixed_rooms = 0;
  // Both.
  int target = 3;     // the length the climb aims at
  int min_length = 1; // shorter stages are not accepted
  bool lesson = false;
  std::string weather;
  std::string line;   // the curve line as written

  char kind() const { return code[0]; }
  int chapter() const { return code[1] - '0'; }
  int stage() const { return code[3] - '0'; }
  // Chapter 3 on and every bonus chapter want a proved tempting wrong first move.
  bool wants_trap() const {
    return board == Board::Rooms && (kind() == 'B' || chapter() >= 3);
  }
  // Slots that share a group may trade places when a chapter is put in order of length.
  std::string group() const;
  // "fox", "little wall", ... for the report.
  std::string mechanics() const;
};

// Parses one curve line; throws std::runtime_error naming the bad token.
Slot parse_slot(const std::string& line);
// The whole shipped curve, in play order (C1S1 .. C9S9, C9S0, B1S1 .. B3S9, D1S1 .. D4S9).
const std::vector<Slot>& shipped_curve();
const Slot* find_slot(const std::string& code);

// Star thresholds of a room-sliding stage of shortest length L in this slot.
int start3_for(const Slot& s, int length);
int start2_for(const Slot& s, int length);

}  // namespace stagegen
