// The turn after a move: the outcome table, walks, attacks, monster B eating
// monster F, the talisman and the fox opening the lock, portals and clouds.
#include <gtest/gtest.h>

#include "puzzle/room_kinds.h"
#include "puzzle/room_rules.h"
#include "stage_builders.h"

namespace tisa::puzzle {
namespace {

using namespace test;

// Checks what happens when the piece in the first tag decides about the piece it faces. The
// strings in each row follow the order of cols, so the two must be changed together. The table is
// not symmetric: Player facing Space gives walk, while Space facing Player gives pull. Both bring
// the heroine into the empty room, and which one applies depends on whose room decides.
TEST(OutcomeTable, EveryRowAsThePiecesDecide) {
  const Tag cols[] = {Tag::Player, Tag::MonsterB, Tag::MonsterF, Tag::MonsterG, Tag::Fox,
                      Tag::Bujeok, Tag::Space,    Tag::Finish,   Tag::Cloud};
  struct Row {
    Tag decides;
    const char* expected[9];
  };
  const Row rows[] = {
      {Tag::Player, {"nothing", "pull", "nothing", "pull", "meet", "walk", "walk", "walk", "nothing"}},
      {Tag::MonsterB, {"walk", "refuse", "walk", "refuse", "walk", "refuse", "refuse", "nothing", "nothing"}},
      {Tag::MonsterF, {"refuse", "pull", "refuse", "refuse", "refuse", "refuse", "walk", "nothing", "nothing"}},
      {Tag::MonsterG, {"walk", "refuse", "refuse", "refuse", "walk", "refuse", "walk", "nothing", "nothing"}},
      {Tag::Fox, {"meet", "pull", "refuse", "pull", "nothing", "nothing", "walk", "nothing", "nothing"}},
      {Tag::Bujeok, {"pull", "refuse", "refuse", "refuse", "refuse", "refuse", "refuse", "refuse", "refuse"}},
      {Tag::Space, {"pull", "refuse", "pull", "pull", "pull", "nothing", "refuse", "nothing", "nothing"}},
      {Tag::Finish, {"nothing", "nothing", "nothing", "nothing", "nothing", "nothing", "nothing", "nothing", "nothing"}},
  };
  for (const Row& r : rows)
    for (int c = 0; c < 9; ++c)
      EXPECT_EQ(to_string(react(r.decides, cols[c])), r.expected[c])
          << to_string(r.decides) << " meets " << to_string(cols[c]);
  // A cloud room's own marker decides like any empty room.
  EXPECT_EQ(react(Tag::Cloud, Tag::Player), Reaction::Pull);
}

// Each pattern letter belongs to the tag at the same place in far. For the heroine, "nynyyyyn" has
// n at index 2, so she may not warp onto monster F, and y at index 3, so she may warp onto monster
// G, although that loses the stage. Nobody warps onto Cloud, and the talisman never warps.
TEST(OutcomeTable, WhoMayGoThroughAPortal) {
  const Tag far[] = {Tag::Player, Tag::MonsterB, Tag::MonsterF, Tag::MonsterG,
                     Tag::Fox,    Tag::Bujeok,   Tag::Space,    Tag::Cloud};
  struct Row {
    Piece walker;
    const char* pattern;  // one letter per far tag: y = goes through
  };
  const Row rows[] = {
      {Piece::Heroine, "nynyyyyn"}, {Piece::Fox, "yynynyyn"},      {Piece::MonsterB, "ynynynyn"},
      {Piece::MonsterF, "nynnnnyn"}, {Piece::MonsterG, "ynnnynyn"}, {Piece::Talisman, "nnnnnnnn"},
  };
  for (const Row& r : rows)
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(may_warp(r.walker, far[i]), r.pattern[i] == 'y')
          << to_string(r.walker) << " to " << to_string(far[i]);
}

// Keeps the stage beside the result of one push.
struct Turn {
  RoomStage stage;
  RoomMoveResult result;
};

// Plays one push from the initial state, with the turn that follows it. The outcome is not checked
// here, and a refused push leaves the board as it was, so a test whose expectation would also hold
// on an unchanged board has to check the outcome itself.
Turn push(int w, int h, const std::string& maps, int cell, Direction d) {
  Turn t{rooms(w, h, maps), {}};
  t.result = apply(t.stage, t.stage.initial, RoomMove::push(cell, d));
  return t;
}

TEST(Turn, HeroineWalksIntoAnEmptyRoomWhicheverSlid) {
  const std::string maps = cell(0, kRight + kHeroine) + cell(2, kLeft);
  // Her room slides from 0 to 1 and faces the room at 2, so she walks on into 2 and leaves her own
  // room empty but still on the board.
  Turn a = push(3, 1, maps, 0, Direction::Right);
  ASSERT_EQ(a.result.outcome, MoveOutcome::Continues);
  EXPECT_EQ(a.result.state.piece(2), Piece::Heroine);
  EXPECT_EQ(a.result.state.piece(1), Piece::None);
  EXPECT_TRUE(a.result.state.has_room(1));
  Turn b = push(3, 1, maps, 2, Direction::Left);  // the empty room draws her in
  EXPECT_EQ(b.result.state.piece(1), Piece::Heroine);
  EXPECT_EQ(b.result.state.piece(0), Piece::None);
}

// After the slide the rooms at 1 and 2 face each other and both have moved, so each could start
// the same step: she would walk over, and the empty room would pull her. Only one walk from 1 to 2
// may result, without being marked as timing dependent.
TEST(Turn, FacingPairThatSlidTogetherEndsWithOneWalk) {
  Turn t = push(3, 1, cell(0, kRight + kHeroine + link(1)) + cell(1, kLeft + link(0)), 0,
                Direction::Right);
  // The moved list holds the cells the rooms arrive in, not the ones they left.
  EXPECT_EQ(t.result.moved, (std::vector<int>{1, 2}));
  EXPECT_EQ(t.result.state.piece(2), Piece::Heroine);
  EXPECT_EQ(t.result.state.piece(1), Piece::None);
  EXPECT_FALSE(t.result.timing_dependent);
}

// Each case slides one room and then looks at a single cell. In the locked goal case the talisman
// at 4 is what closes the goal's doorway; without it the heroine would walk in from 1 and clear
// the stage.
TEST(Turn, PairsThatDoNothing) {
  struct Case {
    const char* what;
    std::string maps;
    int cell;
    Direction d;
    int watched;  // cell whose piece must be unchanged after the move
    Piece piece;
  };
  // Every map needs a heroine, so cases about other pieces park her at 3, where her doorway faces
  // off the board and she takes no part.
  const std::string hero_aside = cell(3, kDown + kHeroine);  // 3 x 2, looks at the border
  const Case cases[] = {
      {"heroine meets monster F", cell(0, kRight + kHeroine) + cell(2, kLeft + kMonsterF), 0,
       Direction::Right, 2, Piece::MonsterF},
      {"monster F meets the heroine", cell(0, kRight + kHeroine) + cell(2, kLeft + kMonsterF), 2,
       Direction::Left, 0, Piece::Heroine},
      {"monster B meets an empty room", hero_aside + cell(0, kRight + kMonsterB) + cell(2, kLeft), 0,
       Direction::Right, 1, Piece::MonsterB},
      {"an empty room meets monster B", hero_aside + cell(0, kRight + kMonsterB) + cell(2, kLeft), 2,
       Direction::Left, 0, Piece::MonsterB},
      {"heroine meets an empty cloud room", cell(0, kRight + kHeroine) + cell(2, kLeft + "<cloud/>"), 0,
       Direction::Right, 1, Piece::Heroine},
      {"heroine meets a locked goal",
       cell(0, kRight + kHeroine) + cell(2, kLeft + "<goal/>") + cell(4, kUp + kTalisman), 0,
       Direction::Right, 1, Piece::Heroine},
      {"doorway at the border", cell(1, kUp + kHeroine), 1, Direction::Left, 0, Piece::Heroine},
  };
  for (const Case& c : cases) {
    Turn t = push(3, 2, c.maps, c.cell, c.d);
    // Tells a turn in which nothing happened from a refused push. Monster F at 2, for example,
    // would look the same in both.
    ASSERT_EQ(t.result.outcome, MoveOutcome::Continues) << c.what;
    EXPECT_EQ(t.result.state.piece(c.watched), c.piece) << c.what;
  }
}

// The same two rooms as in the cloud case above, with the other one sliding. Now the empty cloud
// room decides, and it pulls like any empty room, whereas the heroine deciding about a cloud does
// nothing.
TEST(Turn, AnEmptyCloudRoomStillDrawsTheHeroineIn) {
  Turn t = push(3, 1, cell(0, kRight + kHeroine) + cell(2, kLeft + "<cloud/>"), 2, Direction::Left);
  EXPECT_EQ(t.result.state.piece(1), Piece::Heroine);
}

// Monster B ends up in monster F's cell either way. When F's room slides to 1, F facing B gives
// pull and B comes over from 2. When B's room slides to 1, B facing F gives walk and B goes to 0.
TEST(Turn, MonsterBEatsMonsterFWhicheverSlid) {
  const std::string maps = cell(3, kDown + kHeroine) + cell(0, kRight + kMonsterF) + cell(2, kLeft + kMonsterB);
  Turn f = push(3, 2, maps, 0, Direction::Right);  // F's room slid: B comes over
  EXPECT_EQ(f.result.state.piece(1), Piece::MonsterB);
  EXPECT_EQ(f.result.state.piece(2), Piece::None);
  EXPECT_EQ(f.result.state.find_piece(Piece::MonsterF), -1);
  Turn b = push(3, 2, maps, 2, Direction::Left);  // B's room slid: it walks in
  EXPECT_EQ(b.result.state.piece(0), Piece::MonsterB);
  EXPECT_EQ(b.result.state.piece(1), Piece::None);
  EXPECT_EQ(b.result.state.find_piece(Piece::MonsterF), -1);
}

// The stage is lost whether the monster walks or is pulled over, so both rooms of a pair are tried
// as the sliding one.
TEST(Turn, MonstersReachingTheHeroineOrTheFoxLoseTheStage) {
  struct Case {
    const char* what;
    std::string maps;
    int cell;
    Direction d;
  };
  // A fox without a goal is refused by the reader, so the fox cases add one at 5, out of the way
  // of the slides.
  const std::string goal = cell(5, kDown + "<goal/>");
  const Case cases[] = {
      {"heroine slides to monster G", cell(0, kRight + kHeroine) + cell(2, kLeft + kMonsterG), 0, Direction::Right},
      {"monster G slides to the heroine", cell(0, kRight + kHeroine) + cell(2, kLeft + kMonsterG), 2, Direction::Left},
      {"heroine slides to monster B", cell(0, kRight + kHeroine) + cell(2, kLeft + kMonsterB), 0, Direction::Right},
      {"monster B slides to the fox",
       cell(3, kDown + kHeroine) + cell(0, kRight + kFox) + cell(2, kLeft + kMonsterB) + goal, 2, Direction::Left},
      {"the fox is dragged to monster G",
       cell(3, kUp + kHeroine) + cell(0, kRight + kFox) + cell(2, kLeft + kMonsterG) + goal, 3, Direction::Right},
  };
  // In the last case pushing the heroine's room from 3 to 4 drags the fox's room from 0 to 1,
  // where it faces monster G at 2.
  for (const Case& c : cases)
    EXPECT_EQ(push(3, 2, c.maps, c.cell, c.d).result.outcome, MoveOutcome::Lost) << c.what;
}

TEST(Turn, MeetingTheFoxOpensTheLock) {
  // Heroine 0 (down) and fox 3 (up) slide right together and face each other.
  Turn t = push(3, 2,
                cell(0, kDown + kHeroine) + cell(2, "<sticked/>") + cell(3, kUp + kFox) +
                    cell(5, kLeft + "<goal/>"),
                0, Direction::Right);
  // The rooms arrive at 1 and 4. She walks down to 4, the fox leaves the board, and the goal at 5
  // gets back the doorway that was hidden while it was locked.
  const RoomState& s = t.result.state;
  EXPECT_EQ(s.piece(4), Piece::Heroine);  // in the fox's former room
  EXPECT_EQ(s.piece(1), Piece::None);
  EXPECT_EQ(s.find_piece(Piece::Fox), -1);
  EXPECT_FALSE(s.locked());
  EXPECT_EQ(s.door(5), Direction::Left);
}

// Her room slides to 1 and she walks into 2, where the talisman is used up. The goal's own
// doorway, Up, returns in the same turn.
TEST(Turn, TakingTheTalismanOpensTheLock) {
  Turn t = push(4, 1, cell(0, kRight + kHeroine) + cell(2, kLeft + kTalisman) + cell(3, kUp + "<goal/>"), 0,
                Direction::Right);
  EXPECT_EQ(t.result.state.piece(2), Piece::Heroine);
  EXPECT_FALSE(t.result.state.locked());
  EXPECT_EQ(t.result.state.door(3), Direction::Up);
}

TEST(Turn, PortalsSendPiecesAcross) {
  // 3 x 2: the heroine slides into the portal room at 2; the partner is at 5.
  auto warp_onto = [](const std::string& far_piece) {
    // She slides to 1, walks into the portal room at 2 and is sent on to 5, all in one turn. The
    // piece waiting at 5 decides whether the second step happens.
    return push(3, 2,
                cell(0, kRight + kHeroine) + cell(2, kLeft + "<portal/>") +
                    cell(5, kDown + "<portal/>" + far_piece),
                0, Direction::Right);
  };
  Turn empty = warp_onto("");
  EXPECT_EQ(empty.result.state.piece(5), Piece::Heroine);
  EXPECT_EQ(empty.result.state.piece(2), Piece::None);
  Turn f = warp_onto(kMonsterF);  // may not meet F: she stays
  EXPECT_EQ(f.result.state.piece(2), Piece::Heroine);
  EXPECT_EQ(f.result.state.piece(5), Piece::MonsterF);
  // The portal lets her through to monster G, and the meeting then loses the stage.
  EXPECT_EQ(warp_onto(kMonsterG).result.outcome, MoveOutcome::Lost);
}

TEST(Turn, MonstersThroughAPortal) {
  // Monster at 0 slides into the portal room at 2 and is sent to 5.
  auto send = [](const std::string& monster, const std::string& far_piece) {
    // The reader wants exactly one heroine, so she is added at 3 unless she is already the piece
    // on the far side.
    return push(3, 2,
                cell(0, kRight + monster) + cell(2, kLeft + "<portal/>") +
                    cell(5, kDown + "<portal/>" + far_piece) +
                    (far_piece == kHeroine ? "" : cell(3, kDown + kHeroine)),
                0, Direction::Right);
  };
  EXPECT_EQ(send(kMonsterG, kHeroine).result.outcome, MoveOutcome::Lost);  // G attacks her there
  // Monster F may warp onto monster B, so the trip takes place and costs F its life: B keeps cell
  // 5 and the near portal room is left empty.
  Turn f_onto_b = send(kMonsterF, kMonsterB);  // F is eaten on arrival
  EXPECT_EQ(f_onto_b.result.state.find_piece(Piece::MonsterF), -1);
  EXPECT_EQ(f_onto_b.result.state.piece(5), Piece::MonsterB);
  EXPECT_EQ(f_onto_b.result.state.piece(2), Piece::None);
  // Here the warp itself is not allowed, so monster G stops in the near portal room, having
  // already walked in from 1.
  Turn g_blocked = send(kMonsterG, kMonsterF);  // G may not meet F: it stays
  EXPECT_EQ(g_blocked.result.state.piece(2), Piece::MonsterG);
}

// The portal belongs to the room and slides with it, so the fox is sent from cell 1, not from 2
// where the map put the portal. The heroine looks off the board at 3 and plays no part.
TEST(Turn, FoxThroughAPortalTakesTheTalisman) {
  // The empty portal room slides to the fox, draws it in, and sends it onto
  // the talisman at 5: the lock opens without the heroine.
  Turn t = push(3, 2,
                cell(0, kRight + kFox) + cell(2, kLeft + "<portal/>") +
                    cell(5, kDown + "<portal/>" + kTalisman) + cell(3, kDown + kHeroine) +
                    cell(4, kUp + "<goal/>"),
                2, Direction::Left);
  EXPECT_EQ(t.result.state.piece(5), Piece::Fox);
  EXPECT_EQ(t.result.state.piece(1), Piece::None);
  EXPECT_FALSE(t.result.state.locked());
  EXPECT_EQ(t.result.state.door(4), Direction::Up);
}

// There is no talisman or fox on this map, so the goal is open and walking in clears the stage at
// once.
TEST(Turn, HeroineReachingTheGoalClears) {
  Turn t = push(3, 1, cell(0, kRight + kHeroine) + cell(2, kLeft + "<goal/>"), 0, Direction::Right);
  EXPECT_EQ(t.result.outcome, MoveOutcome::Cleared);
}

TEST(Turn, WarpIntoAnotherWalksTargetIsMarkedTimingDependent) {
  // Heroine 0 and monster F 3 are a linked pair; both slide right. She walks
  // into portal room 2 and comes out at 5, the room F is walking into.
  Turn t = push(3, 2,
                cell(0, kRight + kHeroine + link(3)) + cell(3, kRight + kMonsterF + link(0)) +
                    cell(2, kLeft + "<portal/>") + cell(5, kLeft + "<portal/>"),
                0, Direction::Right);
  EXPECT_TRUE(t.result.timing_dependent);
  // The warp takes cell 5 and monster F stays at 4. Both pieces must survive the clash, whichever
  // of them gets the room. The flag is what the room solver goes by when it leaves such moves out.
  EXPECT_EQ(t.result.state.find_piece(Piece::Heroine), 5);
  EXPECT_EQ(t.result.state.find_piece(Piece::MonsterF), 4);  // no piece is lost
}

// The row is full, so no room could be pushed; the double press alone changes the board. It swaps
// up and right in room 0, which then faces the left doorway of room 1, and the turn that follows
// lets her walk across.
TEST(DoublePress, SwapsDoorwaysAndCountsAsAMove) {
  RoomStage s = rooms(3, 1, cell(0, kUp + kRight + kHeroine) + cell(1, kLeft) + cell(2, kLeft));
  RoomMoveResult r = apply(s, s.initial, RoomMove::double_press(0));
  ASSERT_EQ(r.outcome, MoveOutcome::Continues);
  EXPECT_EQ(r.state.door(0), Direction::Right);
  EXPECT_EQ(r.state.little_wall(0), Direction::Up);
  EXPECT_EQ(r.state.piece(1), Piece::Heroine);  // she looks through the new doorway
  // The second press works on room 0 although she has left it, and it restores both doorways.
  RoomMoveResult back = apply(s, r.state, RoomMove::double_press(0));
  EXPECT_EQ(back.state.door(0), Direction::Up);
  EXPECT_EQ(back.state.little_wall(0), Direction::Right);
  // Room 1 has no second doorway to swap with, and cell 7 lies beyond the three cells of the
  // board. Both must be refused, the latter without reading outside the board.
  EXPECT_EQ(apply(s, s.initial, RoomMove::double_press(1)).outcome, MoveOutcome::Refused);
  EXPECT_EQ(apply(s, s.initial, RoomMove::double_press(7)).outcome, MoveOutcome::Refused);
}

}  // namespace
}  // namespace tisa::puzzle
