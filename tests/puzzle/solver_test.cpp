// The solvers: shortest solutions that replay to a clear, limits that end in
// "unknown", hints from a state in the middle of play.
#include <gtest/gtest.h>

#include "puzzle/block_rules.h"
#include "puzzle/block_solver.h"
#include "puzzle/room_rules.h"
#include "puzzle/room_solver.h"
#include "stage_builders.h"

namespace tisa::puzzle {
namespace {

using namespace test;

// TISA_PUZZLE_DATA must be defined as a string when the test is compiled; nothing here gives a
// default.
std::string data(const char* name) { return std::string(TISA_PUZZLE_DATA) + "/" + name; }

// Replays a room solution; true when the last move clears and no earlier one
// ends the stage or is refused.
bool replays_to_clear(const RoomStage& stage, const std::vector<RoomMove>& moves) {
  RoomState s = stage.initial;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    RoomMoveResult r = apply(stage, s, moves[i]);
    bool last = i + 1 == moves.size();
    // Asks for Cleared on the last move and Continues on every earlier one, so a solution with
    // moves left over after the clear fails as well.
    if (r.outcome != (last ? MoveOutcome::Cleared : MoveOutcome::Continues)) return false;
    s = r.state;
  }
  // An empty list counts as a failure, so this helper does not suit a stage that starts out
  // cleared.
  return !moves.empty();
}

TEST(RoomSolver, FixtureSolutionsReplay) {
  for (const char* name : {"walk_two_moves.xml", "talisman_two_moves.xml", "fox_two_moves.xml",
                           "portal_two_moves.xml", "little_wall_one_move.xml"}) {
    auto stage = load_room_stage(data(name));
    ASSERT_TRUE(stage.ok()) << stage.error;
    Solution<RoomMove> s = solve_rooms(*stage.value);
    ASSERT_EQ(s.status, SolveStatus::Solvable) << name;
    EXPECT_TRUE(replays_to_clear(*stage.value, s.moves)) << name;
  }
}

// A 4 x 3 stage: the heroine must go around a stuck room and a monster G.
const std::string kDetour = cell(0, kDown + kHeroine) + cell(5, "<sticked/>") + cell(2, kLeft + kMonsterG) +
                            cell(11, kUp + "<goal/>") + cell(9, kRight) + cell(7, kDown);

// Checks the length independently of the solver by trying every shorter sequence of candidate
// moves, level by level. For a solution of four moves, depths 0, 1 and 2 cover all sequences of
// one to three moves.
TEST(RoomSolver, AvoidsLosingMovesAndFindsTheShortestPath) {
  RoomStage stage = rooms(4, 3, kDetour);
  Solution<RoomMove> s = solve_rooms(stage);
  ASSERT_EQ(s.status, SolveStatus::Solvable);
  EXPECT_TRUE(replays_to_clear(stage, s.moves));
  // No shorter sequence exists: every sequence one move shorter fails.
  std::vector<RoomState> frontier{stage.initial};
  // Adding to depth rather than subtracting from the size keeps the unsigned comparison right even
  // for an empty solution.
  for (std::size_t depth = 0; depth + 1 < s.moves.size(); ++depth) {
    std::vector<RoomState> next;
    for (const RoomState& st : frontier)
      for (const RoomMove& m : candidate_moves(stage, st)) {
        RoomMoveResult r = apply(stage, st, m);
        ASSERT_NE(r.outcome, MoveOutcome::Cleared) << "cleared at depth " << depth + 1;
        if (r.outcome == MoveOutcome::Continues) next.push_back(r.state);
      }
    frontier.swap(next);
  }
}

// After the first move of a shortest solution exactly one move fewer must remain; a shorter rest
// would make the full solution too long. At least two moves are required so that the middle state
// is not already the end.
TEST(RoomSolver, HintFromTheMiddleOfPlay) {
  RoomStage stage = rooms(4, 3, kDetour);
  Solution<RoomMove> full = solve_rooms(stage);
  ASSERT_GE(full.moves.size(), 2u);
  RoomState mid = apply(stage, stage.initial, full.moves[0]).state;
  Solution<RoomMove> hint = solve_rooms_from(stage, mid);
  ASSERT_EQ(hint.status, SolveStatus::Solvable);
  EXPECT_EQ(hint.moves.size(), full.moves.size() - 1);
}

// A search cut short proves nothing, so it must report Unknown and never Unsolvable. The state
// limit and the memory limit are each tried alone, and the first must also give a reason.
TEST(RoomSolver, LimitsEndInUnknown) {
  RoomStage stage = rooms(4, 3, kDetour);
  SolveLimits tight;
  tight.max_states = 3;
  Solution<RoomMove> s = solve_rooms(stage, tight);
  EXPECT_EQ(s.status, SolveStatus::Unknown);
  EXPECT_FALSE(s.reason.empty());
  SolveLimits small_memory;
  small_memory.max_memory_bytes = 1;
  EXPECT_EQ(solve_rooms(stage, small_memory).status, SolveStatus::Unknown);
}

TEST(RoomSolver, UnsolvableAndAlreadyCleared) {
  auto boxed = load_room_stage(data("boxed_in_unsolvable.xml"));
  ASSERT_TRUE(boxed.ok());
  EXPECT_EQ(solve_rooms(*boxed.value).status, SolveStatus::Unsolvable);
  // The heroine starts in the goal room, so the answer is Solvable with no moves at all.
  RoomStage on_goal = rooms(2, 1, cell(0, kUp + kHeroine + "<goal/>"));
  Solution<RoomMove> s = solve_rooms(on_goal);
  EXPECT_EQ(s.status, SolveStatus::Solvable);
  EXPECT_TRUE(s.moves.empty());
}

// Pushing the pair right takes the rooms to 1 and 4. The heroine walks into 2 and warps to the
// goal at 5 while monster F is heading there from 4. By default the search drops that move, so
// Unsolvable here means unsolvable without timing-dependent moves.
TEST(RoomSolver, TimingDependentMovesAreLeftOutUnlessAllowed) {
  // The only way across uses the warp while monster F walks into the far
  // portal room in the same turn (see Turn.WarpIntoAnotherWalksTarget...).
  RoomStage stage = rooms(3, 2,
                          cell(0, kRight + kHeroine + link(3)) + cell(3, kRight + kMonsterF + link(0)) +
                              cell(2, kLeft + "<portal/><sticked/>") +
                              cell(5, kLeft + "<portal/><goal/><sticked/>"));
  EXPECT_EQ(solve_rooms(stage).status, SolveStatus::Unsolvable);
  SolveLimits allow;
  allow.allow_timing_dependent = true;
  EXPECT_EQ(solve_rooms(stage, allow).status, SolveStatus::Solvable);
}

TEST(BlockSolver, ShortestSlidesReplay) {
  auto stage = load_block_stage(data("D_bar_three_slides.xml"));
  ASSERT_TRUE(stage.ok()) << stage.error;
  Solution<BlockMove> s = solve_blocks(*stage.value);
  ASSERT_EQ(s.status, SolveStatus::Solvable);
  // Fixes the length at exactly three, which the replay below relies on to index the first move.
  ASSERT_EQ(s.moves.size(), 3u);
  BlockState st = stage.value->initial;
  for (std::size_t i = 0; i < s.moves.size(); ++i) {
    BlockMoveResult r = apply(*stage.value, st, s.moves[i]);
    EXPECT_EQ(r.outcome, i + 1 == s.moves.size() ? MoveOutcome::Cleared : MoveOutcome::Continues);
    st = r.state;
  }
  // Also pins which piece starts, so another solution of three slides with a different first move
  // would fail here.
  EXPECT_EQ(to_string(s.moves[0], stage.value->columns), "piece at 1,0 Down");
}

// The bar stage is solved in three slides above; with room for only two states the same stage must
// end in Unknown.
TEST(BlockSolver, UnsolvableAndLimits) {
  auto boxed = load_block_stage(data("D_boxed_in_unsolvable.xml"));
  ASSERT_TRUE(boxed.ok());
  EXPECT_EQ(solve_blocks(*boxed.value).status, SolveStatus::Unsolvable);
  auto bar = load_block_stage(data("D_bar_three_slides.xml"));
  SolveLimits tight;
  tight.max_states = 2;
  EXPECT_EQ(solve_blocks(*bar.value, tight).status, SolveStatus::Unknown);
}

}  // namespace
}  // namespace tisa::puzzle
