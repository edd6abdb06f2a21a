// Reading room-sliding stage maps: what each element builds, and the refusal
// of maps the format gives no meaning to.
#include <gtest/gtest.h>

#include "puzzle/room_stage_reader.h"
#include "stage_builders.h"

namespace tisa::puzzle {
namespace {

using namespace test;

// One malformed map and a piece of the error it must produce.
struct BadMap {
  const char* what;
  std::string xml;
  const char* message;  // part of the expected error
};

// The rows that are not about the heroine or the score still supply both where they can, so that
// the expected problem is the one reported. Rows built with room_map get its fixed score; the ones
// that need a broken root or score write the Game element by hand.
TEST(RoomReader, RefusesMalformedMapsNamingFileAndProblem) {
  const std::string score = "<Score><Start3>1</Start3><Start2>1</Start2></Score>";
  // A valid room for cell 0. On the 2 x 1 boards below the only legal indexes are 0 and 1, so both
  // 2 and -1 count as outside.
  const std::string hero = cell(0, kRight + kHeroine);
  const BadMap cases[] = {
      {"not XML", "<Game column=\"2\"", "not XML"},
      {"wrong root", "<Board column=\"2\" row=\"1\">" + score + "</Board>", "not \"Game\""},
      {"no column", "<Game row=\"1\">" + hero + score + "</Game>", "\"column\""},
      {"non-numeric row", "<Game column=\"2\" row=\"two\">" + hero + score + "</Game>",
       "not a decimal integer"},
      {"no index", room_map(2, 1, "<Map>" + kRight + kHeroine + "</Map>"), "no \"index\""},
      {"index outside", room_map(2, 1, hero + cell(2, kLeft)), "outside"},
      {"negative index", room_map(2, 1, hero + cell(-1, kLeft)), "outside"},
      {"non-numeric doorway", room_map(2, 1, hero + cell(1, "<direction>x</direction>")),
       "not a decimal integer"},
      {"one-sided link", room_map(2, 1, cell(0, kRight + kHeroine + link(1)) + cell(1, kLeft)),
       "does not link back"},
      {"link outside", room_map(2, 1, cell(0, kRight + kHeroine + link(9))), "outside"},
      {"talisman no goal", room_map(2, 1, hero + cell(1, kLeft + kTalisman)), "no goal"},
      {"fox no goal", room_map(2, 1, hero + cell(1, kLeft + kFox)), "no goal"},
      {"bad oneway", room_map(2, 1, cell(0, kRight + kHeroine + "<oneway>3</oneway>")),
       "oneway"},
      {"piece without room", room_map(2, 1, hero + cell(1, kMonsterG)), "has no room"},
      {"single portal", room_map(2, 1, hero + cell(1, kLeft + "<portal/>")), "pairs"},
      {"no heroine", room_map(2, 1, cell(0, kRight)), "no heroine"},
      {"two heroines", room_map(2, 1, hero + cell(1, kLeft + kHeroine)), "more than one"},
      {"no score", "<Game column=\"2\" row=\"1\">" + hero + "</Game>", "\"Score\""},
      {"score without Start2",
       "<Game column=\"2\" row=\"1\">" + hero + "<Score><Start3>1</Start3></Score></Game>",
       "Start2"},
  };
  for (const BadMap& c : cases) {
    // The second argument is only a label here, as the map is passed as text. It has to come back
    // in the error, followed by a colon and a space.
    auto r = read_room_stage(c.xml, "XML/C9S9");
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_NE(r.error.find("XML/C9S9: "), std::string::npos) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << ": " << r.error;
  }
}

// The path itself must appear in the error, so that a failed load can be traced to its file.
TEST(RoomReader, MissingFileIsAnError) {
  auto r = load_room_stage("/nonexistent/C1S1.xml");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error.find("/nonexistent/C1S1.xml"), std::string::npos);
}

// Six rooms in one row, each with another mix of children. The oneway value 2 gives OneWayX and 1
// gives OneWayY, and the type is read through kind_at from the initial state, not from the map.
TEST(RoomReader, DerivesRoomTypesFromTheListedChildren) {
  RoomStage s = rooms(6, 1,
                      cell(0, kRight + kHeroine) + cell(1, kUp + "<sticked/><oneway>2</oneway>") +
                          cell(2, kUp + "<oneway>2</oneway>") + cell(3, kUp + "<oneway>1</oneway>") +
                          cell(4, "<cloud/>") + cell(5, "<goal_not/>"));
  const RoomState& st = s.initial;
  EXPECT_EQ(s.kind_at(st, 0).type, RoomType::Wall);
  EXPECT_EQ(s.kind_at(st, 1).type, RoomType::StickWall);  // stuck wins over one-way
  EXPECT_EQ(s.kind_at(st, 2).type, RoomType::OneWayX);
  EXPECT_EQ(s.kind_at(st, 3).type, RoomType::OneWayY);
  // A cloud room without doorways moves, but its doorway is closed.
  EXPECT_EQ(s.kind_at(st, 4).type, RoomType::Wall);
  EXPECT_EQ(st.door(4), Direction::None);
  // A listed cell with no doorway, "X" or "cloud" is an empty cell.
  EXPECT_FALSE(st.has_room(5));
}

// Spaces and a plus sign around the number are accepted, so " +1 " reads as 1, up. The first valid
// doorway becomes the door and the second the little wall: cell 0 lists 1 and 3, giving up and
// right.
TEST(RoomReader, ReadsDoorwaysLittleWallAndNumbersWithSpaces) {
  RoomStage s = rooms(3, 1,
                      cell(0, "<direction> +1 </direction><direction>3</direction>" + kHeroine) +
                          cell(1, door(7) + kLeft) + cell(2, kLeft + kDown));
  EXPECT_EQ(s.initial.door(0), Direction::Up);
  EXPECT_EQ(s.initial.little_wall(0), Direction::Right);
  EXPECT_TRUE(s.kind_at(s.initial, 0).little_wall);
  // Values outside 1-4 count nothing: the first valid one is the doorway.
  EXPECT_EQ(s.initial.door(1), Direction::Left);
  // Of 7 and 2 only 2 is valid, and it is used up as the door, so no little wall remains.
  EXPECT_FALSE(s.kind_at(s.initial, 1).little_wall);
  EXPECT_EQ(s.initial.little_wall(2), Direction::Down);
}

TEST(RoomReader, LittleWallKeepsTheDoorwayItReadWhenFirstShown) {
  // Three doorways: up is open, the little wall takes left (the second), and the third only
  // turns its picture (the turns add up to a doorway the map never names).
  RoomStage three = rooms(3, 1, cell(0, kUp + kLeft + kRight + kHeroine) + cell(2, kUp + "<goal/>"));
  EXPECT_EQ(three.initial.door(0), Direction::Up);
  EXPECT_EQ(three.initial.little_wall(0), Direction::Left);
  // A cell listed twice: each listing's first doorway becomes the open one; the little wall
  // keeps what it read first.
  RoomStage twice = rooms(3, 1, cell(0, kUp + kDown + kHeroine) + cell(0, kRight + kLeft) + cell(2, kUp + "<goal/>"));
  EXPECT_EQ(twice.initial.door(0), Direction::Right);
  EXPECT_EQ(twice.initial.little_wall(0), Direction::Down);
}

// The fox and the talisman are the pieces that make a lock. Without either, the goal keeps its
// doorway from the start.
TEST(RoomReader, LocksTheLastGoalOnlyWhenAKeyPieceIsPlaced) {
  RoomStage plain = rooms(3, 1, cell(0, kRight + kHeroine) + cell(2, kUp + "<goal/>"));
  EXPECT_FALSE(plain.initial.locked());
  EXPECT_EQ(plain.initial.door(2), Direction::Up);

  // Goals are at 1 and 3 and the fox at 2. Only the last goal, 3, is locked: its door reads None
  // and the real one, Up, waits in lock_buffer. Goal 1 stays open.
  RoomStage locked = rooms(4, 1,
                           cell(0, kRight + kHeroine) + cell(1, kUp + "<goal/>") +
                               cell(2, kLeft + kFox) + cell(3, kUp + "<goal/>"));
  EXPECT_TRUE(locked.initial.locked());
  EXPECT_TRUE(locked.kind_at(locked.initial, 1).goal);
  EXPECT_FALSE(locked.kind_at(locked.initial, 1).lock);
  EXPECT_EQ(locked.initial.door(1), Direction::Up);
  EXPECT_TRUE(locked.kind_at(locked.initial, 3).lock);
  EXPECT_EQ(locked.initial.door(3), Direction::None);
  EXPECT_EQ(locked.lock_buffer, Direction::Up);
}

// The board is 6 wide, so cell 8 is column 2 of row 1 and its neighbours are 2 above, 14 below, 7
// to the left and 9 to the right. Each must treat its side towards 8 like the edge of the board.
TEST(RoomReader, BorderFlagsIncludeSidesFacingABlockedCell) {
  RoomStage s = rooms(6, 3, cell(0, kRight + kHeroine) + cell(8, "<X/>"));
  // Writes the set flags in the fixed order up, left, right, down, so the expected strings must
  // use that order too.
  auto flags = [&](int c) {
    const CellEdges& e = s.edges[static_cast<std::size_t>(c)];
    return std::string(e.up ? "U" : "") + (e.left ? "L" : "") + (e.right ? "R" : "") +
           (e.down ? "D" : "");
  };
  EXPECT_EQ(flags(0), "UL");
  EXPECT_EQ(flags(5), "UR");
  EXPECT_EQ(flags(12), "LD");
  EXPECT_EQ(flags(17), "RD");
  EXPECT_EQ(flags(2), "UD");   // above the blocked cell
  EXPECT_EQ(flags(14), "UD");  // below it
  EXPECT_EQ(flags(7), "R");
  EXPECT_EQ(flags(9), "L");
  EXPECT_FALSE(s.initial.has_room(8));
}

// With one column, cell 0 + 1 is the room one row below and not a right-hand neighbour. The lookup
// must answer -1 instead of wrapping into that row.
TEST(RoomReader, OneColumnBoardStopsMovesOnBothSides) {
  RoomStage s = rooms(1, 2, cell(0, kDown + kHeroine));
  EXPECT_TRUE(s.edges[0].left);
  EXPECT_TRUE(s.edges[0].right);
  EXPECT_EQ(s.neighbour(0, Direction::Right), -1);
}

// A link is written as the partner's cell but kept as a distance: 3 - 0 = 3 for the upper room and
// 0 - 3 = -3 for the lower. The distance stays true when both rooms slide together. The thresholds
// 5 and 3 come from room_map.
TEST(RoomReader, KeepsStarThresholdsAndLinkedPartners) {
  RoomStage s = rooms(3, 2, cell(0, kRight + kHeroine + link(3)) + cell(3, kUp + link(0)));
  EXPECT_EQ(s.start3, 5);
  EXPECT_EQ(s.start2, 3);
  EXPECT_EQ(s.kind_at(s.initial, 0).link_offset, 3);
  EXPECT_EQ(s.kind_at(s.initial, 3).link_offset, -3);
}

}  // namespace
}  // namespace tisa::puzzle
