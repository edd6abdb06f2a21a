// The board's slide rule, as one table, and against the rules model's on every piece and
// direction of a crowded stage.
#include <gtest/gtest.h>

#include <set>

#include "blockslide/slide_rule.h"
#include "puzzle/block_rules.h"
#include "puzzle/block_stage_reader.h"

namespace tisa::blockslide {
namespace {

using D = Direction;
using T = DLCBlockType;

struct Case {
  const char* what;
  T type;
  int length;
  Location at;
  D dir;
  std::set<std::pair<int, int>> occupied;  // besides the piece itself
  bool allowed;
  Location target;
};

TEST(SlideRule, Table) {
  // A 6 x 4 grid; cells outside count as occupied.
  const Case cases[] = {
      {"H3 left off the grid", T::Horizontal, 3, {0, 2}, D::Left, {}, false, {}},
      {"H3 right tests only the cell past its end", T::Horizontal, 3, {0, 2}, D::Right, {{1, 1}, {1, 3}}, true, {1, 2}},
      {"H3 right into an occupied cell", T::Horizontal, 3, {0, 2}, D::Right, {{3, 2}}, false, {}},
      {"H3 right at the edge", T::Horizontal, 3, {3, 0}, D::Right, {}, false, {}},
      {"H3 up needs all three above", T::Horizontal, 3, {1, 2}, D::Up, {{3, 1}}, false, {}},
      {"H3 down into free cells", T::Horizontal, 3, {1, 2}, D::Down, {}, true, {1, 3}},
      {"V2 up off the grid", T::Vertical, 2, {4, 0}, D::Up, {}, false, {}},
      {"V2 down tests only the cell below its end", T::Vertical, 2, {4, 0}, D::Down, {{3, 1}, {5, 0}}, true, {4, 1}},
      {"V2 down at the edge", T::Vertical, 2, {4, 2}, D::Down, {}, false, {}},
      {"V2 left needs both cells", T::Vertical, 2, {4, 0}, D::Left, {{3, 1}}, false, {}},
      {"V2 right into free cells", T::Vertical, 2, {4, 0}, D::Right, {}, true, {5, 0}},
      {"square right blocked at its lower half", T::Squeare, 2, {1, 1}, D::Right, {{3, 2}}, false, {}},
      {"square right into free cells", T::Squeare, 2, {1, 1}, D::Right, {}, true, {2, 1}},
      {"square left", T::Squeare, 2, {1, 1}, D::Left, {}, true, {0, 1}},
      {"square up into an occupied cell", T::Squeare, 2, {1, 1}, D::Up, {{2, 0}}, false, {}},
      {"square down off the grid", T::Squeare, 2, {1, 2}, D::Down, {}, false, {}},
      {"one-cell piece left", T::Horizontal, 1, {2, 2}, D::Left, {}, true, {1, 2}},
      {"one-cell piece up into an occupied cell", T::Horizontal, 1, {2, 2}, D::Up, {{2, 1}}, false, {}},
      {"one-cell piece down at the edge", T::Horizontal, 1, {2, 3}, D::Down, {}, false, {}},
      {"a None piece never moves", T::None, 1, {2, 2}, D::Left, {}, false, {}},
      {"no direction", T::Horizontal, 1, {2, 2}, D::None, {}, false, {}},
  };
  for (const Case& c : cases) {
    auto occupied = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= 6 || y >= 4) return true;
      for (const Location& own : CellsOf(c.type, c.length, c.at))
        if (own.x == x && own.y == y) return true;
      return c.occupied.count({x, y}) != 0;
    };
    Location target{-7, -7};
    EXPECT_EQ(SlideRule(occupied, c.type, c.length, c.at, c.dir, &target), c.allowed) << c.what;
    if (c.allowed)
      EXPECT_EQ(target, c.target) << c.what;
    else
      EXPECT_EQ(target, (Location{-7, -7})) << c.what << ": a refused slide leaves the target";
  }
}

TEST(SlideRule, AgreesWithTheModelOnEveryPieceAndDirection) {
  const char* text = R"(<Game column="6" row="4">
    <Map index="0"><direction>3</direction><character/></Map>
    <Map index="1"><horizontal>3</horizontal></Map>
    <Map index="5"><vertical>2</vertical></Map>
    <Map index="7"><square/></Map>
    <Map index="9"><cloud/></Map>
    <Map index="16"><vertical>2</vertical></Map>
    <Map index="19"><horizontal>2</horizontal></Map>
    <Map index="23"><direction>2</direction><goal/></Map>
    <Map index="12"/>
  </Game>)";
  auto read = puzzle::read_block_stage(text, "crowded");
  ASSERT_TRUE(read.ok()) << read.error;
  const puzzle::BlockStage& stage = *read.value;
  std::vector<char> occ = stage.occupancy(stage.initial);
  auto occupied = [&](int x, int y) { return !stage.inside(x, y) || occ[size_t(y * stage.columns + x)] != 0; };
  int allowed = 0;
  for (size_t i = 0; i < stage.pieces.size(); ++i) {
    const puzzle::BlockPiece& p = stage.pieces[i];
    int anchor = stage.initial.anchor[i];
    for (D d : puzzle::kDirections) {
      int model = puzzle::slide_target(stage, occ, int(i), anchor, d);
      Location target;
      bool ours = SlideRule(occupied, p.type, p.length, {stage.column_of(anchor), stage.row_of(anchor)}, d, &target);
      ASSERT_EQ(ours, model >= 0) << "piece " << i << " " << puzzle::to_string(d);
      if (ours) {
        EXPECT_EQ(target.y * stage.columns + target.x, model);
        ++allowed;
      }
    }
  }
  EXPECT_GT(allowed, 5);  // the stage leaves room to move
}

}  // namespace
}  // namespace tisa::blockslide
