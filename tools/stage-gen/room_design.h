#pragma once
// A room-sliding stage as the generator edits it: what each cell holds, in the
// terms of the map file (doorway values 1 up, 2 left, 3 right, 4 down;
// character values 1-6; one-way 1 up-down, 2 left-right).
#include <random>
#include <string>
#include <vector>

#include "curve.h"

namespace stagegen {

struct RoomCell {
  enum class Kind { Empty, Blocked, Room };
  Kind kind = Kind::Empty;
  int door = 0;   // the open doorway
  int door2 = 0;  // the doorway a little wall keeps closed; 0 = no little wall
  bool stuck = false, portal = false, goal = false, cloud = false;
  int oneway = 0;
  int link = -1;  // partner cell of a linked pair
  int piece = 0;  // character value, 0 = none

  bool is_room() const { return kind == Kind::Room; }
  bool plain() const {
    return is_room() && !stuck && !portal && !goal && !cloud && oneway == 0 && link < 0 &&
           door2 == 0;
  }
};

struct RoomDesign {
  int width = 0, height = 0;
  std::vector<RoomCell> cells;
  int start3 = 0, start2 = 0;
  std::string weather;

  int count() const { return width * height; }
  RoomCell& at(int c) { return cells[static_cast<std::size_t>(c)]; }
  const RoomCell& at(int c) const { return cells[static_cast<std::size_t>(c)]; }
};

// The map file text ("<Game ...>" with a comment line on top).
std::string to_xml(const RoomDesign& d, const std::string& comment);
// Reads a map back into a design (the shipped files, for `show`, the tests and the climb).
bool from_xml(const std::string& text, RoomDesign& out, std::string& error);

// The shapes this set keeps to, beyond what the reader refuses: pieces where the
// rules are plain (no fox in a linked, one-way, stuck or cloud room, no little
// wall or piece on the goal, two doorways at most) and the slot's piece counts.
// Returns "" or what is wrong.
std::string shape_problem(const RoomDesign& d, const Slot* slot);

// A random board for the slot; may return false when the pieces do not fit.
bool random_room_design(const Slot& s, std::mt19937& rng, RoomDesign& out);
// One small change (a doorway turned, two cells swapped, a piece moved ...),
// keeping the slot's counts; false when the change breaks a shape rule.
bool mutate_room_design(const Slot& s, std::mt19937& rng, RoomDesign& d);

// The same board up to mirror symmetry (left-right, up-down and both) gives
// the same key; thresholds and weather are left out.
std::string mirror_key(const RoomDesign& d);

// The board as text, one line per row, for `stage-gen show`.
std::string room_board_text(const RoomDesign& d);

}  // namespace stagegen
