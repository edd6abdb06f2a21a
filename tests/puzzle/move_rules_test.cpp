// Which rooms go when a room is pushed: refusals, linked pairs, the fox
// dragged with the heroine, and the guarantee that a move never puts two rooms
// in one cell or splits a pair.
#include <gtest/gtest.h>

#include "puzzle/move_rules.h"
#include "puzzle/room_rules.h"
#include "stage_builders.h"

namespace tisa::puzzle {
namespace {

using namespace test;
using Cells = std::vector<int>;

Cells push(const RoomStage& s, int cell, Direction d) { return movable_rooms(s, s.initial, cell, d); }

TEST(MoveRules, RefusesStuckOneWayEmptyAndFoxRooms) {
  // 4 x 3; row 1 is free so every room has somewhere to go.
  RoomStage s = rooms(4, 3,
                      cell(0, kRight + "<sticked/>") + cell(1, kRight + "<oneway>2</oneway>") +
                          cell(2, kRight + "<oneway>1</oneway>") + cell(3, kDown + kFox) +
                          cell(8, kUp + kHeroine) + cell(9, kUp + "<goal/>"));
  EXPECT_TRUE(push(s, 0, Direction::Down).empty());   // stuck
  EXPECT_TRUE(push(s, 1, Direction::Down).empty());   // one-way sideways pushed down
  EXPECT_EQ(push(s, 1, Direction::Right), Cells{});   // ... and right runs into a room
  EXPECT_TRUE(push(s, 2, Direction::Left).empty());   // one-way up-down pushed left
  EXPECT_EQ(push(s, 2, Direction::Down), (Cells{2}));
  EXPECT_TRUE(push(s, 3, Direction::Down).empty());   // the fox's room itself
  EXPECT_TRUE(push(s, 5, Direction::Down).empty());   // an empty cell
  EXPECT_TRUE(push(s, 8, Direction::None).empty());
}

TEST(MoveRules, LinkedPairs) {
  // Pair 1-2 side by side in a 4 x 2 board; cells 0, 3 and 5 are empty.
  RoomStage s = rooms(4, 2,
                      cell(1, kUp + link(2)) + cell(2, kUp + link(1)) + cell(4, kUp + kHeroine) +
                          cell(6, kUp) + cell(7, kUp + "<goal/>"));
  EXPECT_EQ(push(s, 1, Direction::Left), (Cells{1, 2}));
  EXPECT_EQ(push(s, 2, Direction::Right), (Cells{1, 2}));
  // Across the row only cell 5 is free below the pair: nothing moves.
  EXPECT_TRUE(push(s, 1, Direction::Down).empty());
  // The partner would leave the board: nothing moves.
  EXPECT_TRUE(push(s, 2, Direction::Up).empty());
}

TEST(MoveRules, FoxFollowsTheHeroine) {
  struct Case {
    const char* what;
    std::string maps;
    Cells expected;
  };
  const std::string goal = cell(11, kUp + "<goal/>");  // 4 x 3, bottom right
  const Case cases[] = {
      {"both free", cell(0, kDown + kHeroine) + cell(4, kUp + kFox) + goal, {0, 4}},
      {"fox on a stuck room stays", cell(0, kDown + kHeroine) + cell(4, kUp + kFox + "<sticked/>") + goal,
       {0}},
      {"fox up-down only stays on a sideways push",
       cell(0, kDown + kHeroine) + cell(4, kUp + kFox + "<oneway>1</oneway>") + goal, {0}},
      {"fox stopped by the border, heroine goes",
       cell(2, kDown + kHeroine) + cell(7, kUp + kFox) + goal, {2}},
      {"fox stopped by a room, heroine goes",
       cell(0, kDown + kHeroine) + cell(5, kUp + kFox) + cell(6, kUp) + goal, {0}},
      {"fox directly in front and stopped: nothing",
       cell(0, kDown + kHeroine) + cell(1, kUp + kFox) + cell(2, kUp) + goal, {}},
      {"fox directly in front and free: both", cell(0, kDown + kHeroine) + cell(1, kUp + kFox) + goal,
       {0, 1}},
      {"heroine stopped: fox stays too", cell(0, kDown + kHeroine) + cell(1, kUp) + cell(4, kUp + kFox) + goal,
       {}},
  };
  for (const Case& c : cases) {
    RoomStage s = rooms(4, 3, c.maps);
    int h = s.initial.find_piece(Piece::Heroine);
    EXPECT_EQ(push(s, h, Direction::Right), c.expected) << c.what;
  }
}

TEST(MoveRules, WorkedExampleFoxTwoCellsAhead) {
  // Heroine at 0, fox two cells to the right at 2, a room that stays at 3.
  RoomStage s = rooms(4, 1, cell(0, kDown + kHeroine) + cell(2, kUp + kFox) + cell(3, kUp + "<goal/>"));
  EXPECT_EQ(push(s, 0, Direction::Right), (Cells{0}));
}

TEST(MoveRules, PushIntoTheCellOfAPartnerThatMovesToo) {
  RoomStage s = rooms(3, 1, cell(0, kDown + kHeroine + link(1)) + cell(1, kUp + link(0)) + cell(2, "<X/>"));
  EXPECT_TRUE(push(s, 0, Direction::Right).empty());  // the blocked cell acts as the border
  RoomStage t = rooms(3, 1, cell(0, kDown + kHeroine + link(1)) + cell(1, kUp + link(0)));
  EXPECT_EQ(push(t, 0, Direction::Right), (Cells{0, 1}));
}

TEST(MoveRules, NeverTwoRoomsInOneCellWhenTheFoxPairIsStopped) {
  // The heroine at 0 judged free because the fox's room ahead moves; then the
  // fox's linked pair (1-2) is stopped by the room at 3. She must stay.
  RoomStage s = rooms(4, 2,
                      cell(0, kDown + kHeroine) + cell(1, kUp + kFox + link(2)) + cell(2, kUp + link(1)) +
                          cell(3, kUp) + cell(7, kUp + "<goal/>"));
  EXPECT_TRUE(push(s, 0, Direction::Right).empty());
}

TEST(MoveRules, PushingTheHeroinesPartnerLeavesALinkedFoxBehind) {
  // Heroine 4 linked with 0 above; fox pair 5-6 to her right; row 2 free. The pushed
  // room's partner holds the heroine: the fox's room joins without its own partner, so the
  // pair would split and the fox's pair stays whole where it is.
  RoomStage s = rooms(4, 3,
                      cell(0, kUp + link(4)) + cell(4, kUp + kHeroine + link(0)) +
                          cell(5, kUp + kFox + link(6)) + cell(6, kUp + link(5)) + cell(3, kUp + "<goal/>"));
  EXPECT_EQ(push(s, 0, Direction::Down), (Cells{0, 4}));
  // Pushing the heroine's own room takes the whole fox pair along.
  EXPECT_EQ(push(s, 4, Direction::Down), (Cells{0, 4, 5, 6}));
  // An unlinked fox still goes with her.
  RoomStage single = rooms(4, 3, cell(0, kUp + link(4)) + cell(4, kUp + kHeroine + link(0)) + cell(5, kUp + kFox) +
                                     cell(3, kUp + "<goal/>"));
  EXPECT_EQ(push(single, 0, Direction::Down), (Cells{0, 4, 5}));
}

TEST(MoveRules, AppliedMoveKeepsEveryRoom) {
  RoomStage s = rooms(4, 3,
                      cell(0, kDown + kHeroine) + cell(4, kRight + kFox) + cell(11, kUp + "<goal/>"));
  RoomMoveResult r = apply(s, s.initial, RoomMove::push(0, Direction::Right));
  ASSERT_EQ(r.outcome, MoveOutcome::Continues);
  EXPECT_EQ(r.moved, (Cells{1, 5}));
  EXPECT_EQ(r.state.piece(1), Piece::Heroine);
  EXPECT_EQ(r.state.piece(5), Piece::Fox);
  EXPECT_FALSE(r.state.has_room(0));
  EXPECT_FALSE(r.state.has_room(4));
  EXPECT_TRUE(r.state.has_room(11));
}

}  // namespace
}  // namespace tisa::puzzle
