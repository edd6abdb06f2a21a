// The board against the rules model: every test stage is played through the real scene,
// random slides (taken and refused) and then a shortest solution from where the board
// stands, with keys and with drags; after every slide the pieces, the occupancy, the
// heroine's room and the outcome must be what the model's apply() gives.
#include <gtest/gtest.h>

#include <random>

#include "board_fixture.h"
#include "puzzle/block_rules.h"
#include "puzzle/block_solver.h"

namespace tisa::blockslide::test {
namespace {

struct Play {
  const char* code;
  int scheme;
  int randomSlides;
};

class Differential : public ::testing::TestWithParam<Play> {};

void ExpectSame(Board& b, const puzzle::BlockStage& stage, const puzzle::BlockState& model, const std::string& when) {
  BoardView v = b.view();
  ASSERT_TRUE(v.ok) << when;
  auto ours = ToModelState(v, stage);
  ASSERT_TRUE(ours.has_value()) << when << ": the board's pieces do not match the stage's";
  EXPECT_EQ(ours->anchor, model.anchor) << when;
  EXPECT_EQ(int(ours->heroine_cell), int(model.heroine_cell)) << when;
  EXPECT_EQ(v.occupancy, stage.occupancy(model)) << when;
}

// Plays `code` (its text given) through the board and the model side by side.
void PlayAgainstTheModel(const std::string& code, const std::string& text, int scheme, int randomSlides, bool shipped) {
  auto read = puzzle::read_block_stage(text, code);
  ASSERT_TRUE(read.ok()) << read.error;
  const puzzle::BlockStage& stage = *read.value;
  Board b(code, scheme, 0, 0, shipped);
  ASSERT_TRUE(b.builder()->built()) << code << ": " << b.builder()->error();
  puzzle::BlockState model = stage.initial;
  ExpectSame(b, stage, model, code + " at the start");

  std::mt19937 rng(1234);
  // A ninth stage's clear opens its closing story at once: the board is gone then, and the
  // story scene stands for the clear.
  bool cleared = false;
  auto boardCleared = [&] {
    KeyBoardController* c = b.ctl();
    return c ? c->clear : b.world().activeSceneName() == "05.VideoTest";
  };
  auto play = [&](const puzzle::BlockMove& m) {
    std::string when = code + " " + puzzle::to_string(m, stage.columns);
    puzzle::BlockMoveResult r = puzzle::apply(stage, model, m);
    bool taken = scheme == 3 ? b.SlideByDrag(m.cell, m.dir) : b.SlideByKey(m.cell, m.dir);
    EXPECT_EQ(taken, r.outcome != puzzle::MoveOutcome::Refused) << when;
    if (r.outcome != puzzle::MoveOutcome::Refused) model = r.state;
    cleared = boardCleared();
    EXPECT_EQ(cleared, r.outcome == puzzle::MoveOutcome::Cleared) << when;
    if (!cleared) ExpectSame(b, stage, model, when);
  };
  for (int i = 0; i < randomSlides && !cleared; ++i) {
    auto moves = puzzle::candidate_moves(stage, model);
    ASSERT_FALSE(moves.empty());
    play(moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
    if (::testing::Test::HasFailure()) return;
  }
  if (!cleared) {
    auto best = puzzle::solve_blocks_from(stage, model, {});
    ASSERT_EQ(best.status, puzzle::SolveStatus::Solvable) << code;
    for (const auto& m : best.moves) {
      play(m);
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_TRUE(cleared) << code << ": the solution clears the board";
}

TEST_P(Differential, BoardAndModelAgreeAfterEverySlide) {
  const Play run = GetParam();
  auto text = TestStage(run.code);
  ASSERT_TRUE(text);
  PlayAgainstTheModel(run.code, *text, run.scheme, run.randomSlides, false);
}

// The shipped stages of one chapter (skipped while the chapter has none).
class ShippedChapter : public ::testing::TestWithParam<int> {};

TEST_P(ShippedChapter, BoardAndModelAgreeOnEveryStage) {
  int played = 0;
  for (int stage = 1; stage <= 9; ++stage) {
    std::string code = "D" + std::to_string(GetParam()) + "S" + std::to_string(stage);
    auto text = engine::ReadWholeFile(std::string(TISA_RESOURCE_DIR) + "/XML/" + code + ".xml");
    if (!text) continue;
    PlayAgainstTheModel(code, *text, stage % 3 == 0 ? 3 : 2, 4, true);
    ++played;
    if (HasFailure()) return;
  }
  if (played == 0) GTEST_SKIP() << "no shipped stage of chapter D" << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Chapters, ShippedChapter, ::testing::Values(1, 2, 3, 4));

INSTANTIATE_TEST_SUITE_P(TestStages, Differential,
                         ::testing::Values(Play{"D1S2", 2, 12}, Play{"D2S2", 2, 20}, Play{"D3S2", 2, 12},
                                           Play{"D4S2", 2, 20}, Play{"D1S2", 3, 8}, Play{"D2S2", 3, 10},
                                           Play{"D4S2", 3, 10}),
                         [](const auto& info) {
                           return std::string(info.param.code) + (info.param.scheme == 3 ? "_drag" : "_keys");
                         });

}  // namespace
}  // namespace tisa::blockslide::test
