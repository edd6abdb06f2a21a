/*
 * Writes stage maps as XML text and passes them through the real readers, so tests get stages
 * built the same way as loaded ones. The small element helpers return strings that are joined into
 * the children of a cell, and the cells are then wrapped in a Game element.
 */
#pragma once
// Small helpers that write stage files in a line, for the puzzle tests.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/block_stage_reader.h"
#include "puzzle/room_stage_reader.h"

namespace tisa::puzzle::test {

// One "Map" element: cell index and its children written out.
inline std::string cell(int index, const std::string& children) {
  return "<Map index=\"" + std::to_string(index) + "\">" + children + "</Map>";
}
inline std::string door(int v) { return "<direction>" + std::to_string(v) + "</direction>"; }
inline std::string piece(int v) { return "<character>" + std::to_string(v) + "</character>"; }
inline std::string link(int v) { return "<linked>" + std::to_string(v) + "</linked>"; }
// Map doorway values: 1 up, 2 left, 3 right, 4 down.
inline const std::string kUp = door(1), kLeft = door(2), kRight = door(3), kDown = door(4);
inline const std::string kHeroine = piece(1), kMonsterG = piece(2), kTalisman = piece(3),
                         kMonsterF = piece(4), kMonsterB = piece(5), kFox = piece(6);

inline std::string room_map(int w, int h, const std::string& maps) {
  return "<Game column=\"" + std::to_string(w) + "\" row=\"" + std::to_string(h) + "\">" + maps +
         "<Score><Start3>5</Start3><Start2>3</Start2></Score></Game>";
}

// EXPECT records a refused map but does not stop the test, so an empty stage is returned instead
// of reading a missing value. Tests of refusals call the reader directly.
inline RoomStage rooms(int w, int h, const std::string& maps) {
  auto r = read_room_stage(room_map(w, h, maps), "test");
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r.value : RoomStage{};
}

// Block maps are written without a Score element.
inline BlockStage blocks(int w, int h, const std::string& maps) {
  std::string xml = "<Game column=\"" + std::to_string(w) + "\" row=\"" + std::to_string(h) +
                    "\">" + maps + "</Game>";
  auto r = read_block_stage(xml, "test");
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r.value : BlockStage{};
}

}  // namespace tisa::puzzle::test
