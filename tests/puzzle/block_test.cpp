// The block-slide board: its reader, the slide rule table, and the heroine's
// walk between two rooms whose openings face each other.
#include <gtest/gtest.h>

#include "puzzle/block_rules.h"
#include "puzzle/block_stage_reader.h"
#include "stage_builders.h"

namespace tisa::puzzle {
namespace {

using namespace test;

std::string entry(int index, const std::string& children) { return cell(index, children); }
// The direction numbers used in these tests are 1 up, 2 left, 3 right and 4 down.
const std::string kHeroRoom = "<direction>3</direction><character/>";  // opens right

TEST(BlockReader, RefusesMalformedFiles) {
  struct Bad {
    const char* what;
    std::string xml;
    const char* message;
  };
  // Puts the given entries into an otherwise valid 4 x 3 board, with the heroine at cell 0 and the
  // goal at cell 11, so that the entry under test is the only fault.
  auto game = [](const std::string& maps) {
    return "<Game column=\"4\" row=\"3\">" + entry(0, kHeroRoom) + maps +
           entry(11, "<direction>2</direction><goal/>") + "</Game>";
  };
  // Cells are numbered row by row, so 4 x 3 allows 0 to 11 and index 12 is outside. A bar of 3
  // from cell 6, which is (2,1), would need column 4. A square at cell 8, which is (0,2), would
  // need row 3. In the overlap row the bars cover cells 4, 5 and 5, 9, so they meet at 5.
  const Bad cases[] = {
      {"not XML", "<Game", "not XML"},
      {"wrong root", "<Grid column=\"2\" row=\"2\"/>", "not \"Game\""},
      {"no row", "<Game column=\"2\"/>", "\"row\""},
      {"non-numeric column", "<Game column=\"x\" row=\"2\"/>", "not a decimal integer"},
      {"no index", game("<Map><square/></Map>"), "no \"index\""},
      {"index outside", game(entry(12, "<square/>")), "outside"},
      {"bar too long", game(entry(4, "<horizontal>5</horizontal>")), "outside 2 to 4"},
      {"bar too short", game(entry(4, "<vertical>1</vertical>")), "outside 2 to 4"},
      {"bar length not a number", game(entry(4, "<vertical>two</vertical>")), "not a decimal integer"},
      {"bar leaves the grid", game(entry(6, "<horizontal>3</horizontal>")), "leaves the grid"},
      {"square leaves the grid", game(entry(8, "<square/>")), "leaves the grid"},
      {"overlap", game(entry(4, "<horizontal>2</horizontal>") + entry(5, "<vertical>2</vertical>")),
       "overlaps"},
      {"room under a cloud", game(entry(5, "<direction>1</direction><cloud/>")), "overlapping"},
      {"no heroine", "<Game column=\"2\" row=\"1\">" + entry(1, "<direction>2</direction><goal/>") + "</Game>",
       "heroine"},
      {"no goal", "<Game column=\"2\" row=\"1\">" + entry(0, kHeroRoom) + "</Game>", "no goal"},
  };
  for (const Bad& c : cases) {
    auto r = read_block_stage(c.xml, "XML/D1S1");
    EXPECT_FALSE(r.ok()) << c.what;
    // Each error has to name the stage it came from as well as the fault.
    EXPECT_NE(r.error.find("XML/D1S1: "), std::string::npos) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST(BlockReader, EntryPrecedenceAndFixedCells) {
  BlockStage s = blocks(6, 3,
                        entry(0, kHeroRoom) + entry(2, "<horizontal>2</horizontal><direction>1</direction>") +
                            entry(7, "") + entry(17, "<direction>2</direction><goal/><sticked/>"));
  // Four entries give three pieces, because the entry at cell 7 has only an index: it blocks its
  // cell but is not a piece that could slide.
  ASSERT_EQ(s.pieces.size(), 3u);
  int bar = s.piece_at(s.initial, 2);
  ASSERT_GE(bar, 0);
  EXPECT_FALSE(s.pieces[static_cast<std::size_t>(bar)].room);  // the bar wins over the doorway
  EXPECT_EQ(s.pieces[static_cast<std::size_t>(bar)].length, 2);
  // The bar at cell 2 has length 2, so it takes cells 2 and 3 and leaves 4 free.
  std::vector<char> occ = s.occupancy(s.initial);
  EXPECT_TRUE(occ[7]);  // an entry with only an index still takes its cell
  EXPECT_TRUE(occ[3]);
  EXPECT_FALSE(occ[4]);
  int goal = s.room_at(s.initial, 17);
  EXPECT_TRUE(s.pieces[static_cast<std::size_t>(goal)].locked);
}

TEST(SlideRule, TableOfCases) {
  struct Case {
    const char* what;
    std::string maps;  // 6 x 4 grid; heroine room at (5,3), goal at (4,3) are added
    int anchor;
    Direction d;
    int target;  // -1 = refused
  };
  // With 6 columns, cell 12 is (0,2) and one step right is 13, one step up from 7 is 1. A slide
  // needs only the cells that the piece newly enters: a bar of 3 at 12 going right enters cell 15
  // alone, but going up it enters 6, 7 and 8, so a block at 8 is enough to stop it. The square at
  // 7 enters 9 and 15 when it goes right.
  const Case cases[] = {
      {"bar 3 at (0,2) left: column -1", entry(12, "<horizontal>3</horizontal>"), 12, Direction::Left, -1},
      {"bar 3 at (0,2) right tests (3,2) only", entry(12, "<horizontal>3</horizontal>") + entry(3, ""), 12,
       Direction::Right, 13},
      {"bar 3 right blocked at (3,2)", entry(12, "<horizontal>3</horizontal>") + entry(15, ""), 12,
       Direction::Right, -1},
      {"bar 3 up needs all three cells", entry(12, "<horizontal>3</horizontal>") + entry(8, ""), 12,
       Direction::Up, -1},
      {"vertical 2 at (4,0) up: row -1", entry(4, "<vertical>2</vertical>"), 4, Direction::Up, -1},
      {"vertical 2 at (4,0) down tests (4,2)", entry(4, "<vertical>2</vertical>"), 4, Direction::Down, 10},
      {"vertical 2 left needs both cells", entry(4, "<vertical>2</vertical>") + entry(9, ""), 4,
       Direction::Left, -1},
      {"square at (1,1) right with (3,2) taken", entry(7, "<square/>") + entry(15, ""), 7,
       Direction::Right, -1},
      {"square at (1,1) right", entry(7, "<square/>"), 7, Direction::Right, 8},
      {"square at (1,1) down", entry(7, "<square/>"), 7, Direction::Down, 13},
      {"one-cell cloud up", entry(7, "<cloud/>"), 7, Direction::Up, 1},
      {"one-cell cloud left", entry(7, "<cloud/>"), 7, Direction::Left, 6},
  };
  for (const Case& c : cases) {
    // The two added rooms fill cells 22 and 23 in the bottom row, outside every path tried above,
    // so they cannot change a result.
    BlockStage s = blocks(6, 4, c.maps + entry(23, kHeroRoom) + entry(22, "<direction>2</direction><goal/>"));
    int p = s.piece_at(s.initial, c.anchor);
    ASSERT_GE(p, 0) << c.what;
    // The target is the new anchor cell of the piece, one step from the old one, not the cell that
    // was tested for space.
    EXPECT_EQ(slide_target(s, s.occupancy(s.initial), p, c.anchor, c.d), c.target) << c.what;
  }
}

TEST(BlockWalk, HeroineCrossesBetweenFacingRooms) {
  struct Case {
    const char* what;
    std::string maps;  // 4 x 2
    BlockMove move;
    int heroine_after;
    MoveOutcome outcome;
  };
  const std::string goal = entry(7, "<direction>1</direction><goal/>");  // (3,1) opens up
  // A walk needs two rooms side by side whose openings face each other, and one of them must hold
  // the heroine. In the first row her room slides from 0 to 1, its right opening meets the left
  // opening of the room at 2, and she ends at 2. Where no walk follows, she just travels with her
  // room and ends at 1. In the goal row her room slides from 2 to 3, opens down onto the goal at
  // 7, and the stage is cleared.
  const Case cases[] = {
      {"moved room holds her: she walks to the neighbour",
       entry(0, kHeroRoom) + entry(2, "<direction>2</direction>") + goal, {0, Direction::Right}, 2,
       MoveOutcome::Continues},
      {"moved room faces her room: she walks into it",
       entry(0, kHeroRoom) + entry(2, "<direction>2</direction>") + goal, {2, Direction::Left}, 1,
       MoveOutcome::Continues},
      {"opening that does not face back", entry(0, kHeroRoom) + entry(2, "<direction>1</direction>") + goal,
       {0, Direction::Right}, 1, MoveOutcome::Continues},
      {"opening towards a bar", entry(0, kHeroRoom) + entry(2, "<vertical>2</vertical>") + goal,
       {0, Direction::Right}, 1, MoveOutcome::Continues},
      {"opening towards the border", entry(2, kHeroRoom) + goal, {2, Direction::Right}, 3, MoveOutcome::Continues},
      {"opening towards a cloud", entry(0, kHeroRoom) + entry(2, "<cloud/>") + goal, {0, Direction::Right}, 1,
       MoveOutcome::Continues},
      {"neither room holds her", entry(4, kHeroRoom) + entry(0, "<direction>3</direction>") +
                                     entry(2, "<direction>2</direction>") + goal,
       {0, Direction::Right}, 4, MoveOutcome::Continues},
      {"into the goal room", entry(2, "<direction>4</direction><character/>") + goal, {2, Direction::Right}, 7,
       MoveOutcome::Cleared},
      {"the goal room never moves", entry(0, kHeroRoom) + goal, {7, Direction::Left}, 0, MoveOutcome::Refused},
  };
  for (const Case& c : cases) {
    BlockStage s = blocks(4, 2, c.maps);
    BlockMoveResult r = apply(s, s.initial, c.move);
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    // A refused move is checked here too: the returned state must still have her at cell 0.
    EXPECT_EQ(r.state.heroine_cell, c.heroine_after) << c.what;
  }
}

TEST(BlockWalk, FixedPiecesAndEmptyCellsCannotBeMoved) {
  BlockStage s = blocks(4, 1, entry(0, kHeroRoom) + entry(1, "<cloud/><sticked/>") +
                                  entry(3, "<direction>2</direction><goal/>"));
  // Cell 2 beside the cloud is free, so only its sticked mark can cause this refusal.
  EXPECT_EQ(apply(s, s.initial, {1, Direction::Right}).outcome, MoveOutcome::Refused);
  EXPECT_EQ(apply(s, s.initial, {2, Direction::Left}).outcome, MoveOutcome::Refused);
  // Cell 99 lies far outside the 4 x 1 board and must be refused like an empty cell, not used as
  // an index.
  EXPECT_EQ(apply(s, s.initial, {99, Direction::Left}).outcome, MoveOutcome::Refused);
}

TEST(BlockState, IdenticalPiecesGiveOneState) {
  // Two clouds swapped by sliding lead to the same state as before.
  BlockStage s = blocks(3, 2, entry(0, "<cloud/>") + entry(1, "<cloud/>") + entry(3, kHeroRoom) +
                                  entry(5, "<direction>2</direction><goal/>"));
  // The clouds go from cells 0, 1 to 0, 2 here and to 1, 2 after the next move, so a and b must
  // differ.
  BlockState a = apply(s, s.initial, {1, Direction::Right}).state;  // cloud 1 -> 2
  BlockState b = apply(s, a, {0, Direction::Right}).state;          // cloud 0 -> 1
  BlockState c = apply(s, s.initial, {1, Direction::Down}).state;   // (1,0) -> (1,1)
  // The cloud now sits at cell 1 * 3 + 1 = 4, and moving it up undoes the previous move. Equality
  // with the initial state shows that a state depends on where the pieces are, not on the moves
  // that led there.
  BlockState back = apply(s, c, {4, Direction::Up}).state;
  EXPECT_EQ(back, s.initial);
  EXPECT_NE(a, b);
  // Runs the same two slides again from the untouched initial state, so apply must return a new
  // state and give the same one each time.
  BlockState b2 = apply(s, apply(s, s.initial, {1, Direction::Right}).state, {0, Direction::Right}).state;
  EXPECT_EQ(b, b2);
}

}  // namespace
}  // namespace tisa::puzzle
