// The board and the puzzle model must agree: every stage's shortest solution and a few
// hundred random moves are played on the real board scene (headless, fixed frame time),
// and after every settled move the board, described as a model state, must equal what
// apply() gives: where each room stands, doorways, little walls, pieces, lock, outcome,
// move count. A move whose end the model marks timing-dependent is skipped (and said so).

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "board/board_fixture.h"
#include "board/board_state.h"
#include "board/ingame_data.h"
#include "board/move_system.h"
#include "engine/core/world.h"
#include "game/manager.h"
#include "puzzle/room_move.h"
#include "puzzle/room_rules.h"
#include "puzzle/room_solver.h"
#include "puzzle/room_stage_reader.h"

using namespace tisa;
using namespace tisa::testing;
namespace fs = std::filesystem;

namespace {

std::string Describe(const puzzle::RoomStage& stage, const puzzle::RoomState& s) {
  std::string out;
  for (int c = 0; c < s.cell_count(); ++c) {
    if (c % stage.width == 0) out += "\n  ";
    if (!s.has_room(c)) {
      out += "[   .    ] ";
      continue;
    }
    out += "[k" + std::to_string(s.kind(c)) + " " + std::string(puzzle::to_string(s.door(c))).substr(0, 1) + "/" +
           std::string(puzzle::to_string(s.little_wall(c))).substr(0, 1) + " " +
           std::string(puzzle::to_string(s.piece(c))).substr(0, 3) + "] ";
  }
  return out + (s.locked() ? "\n  locked" : "\n  open");
}

app::MoveToken TokenOf(const puzzle::RoomMove& m) {
  app::MoveToken t;
  t.cell = m.cell;
  t.text = puzzle::to_string(m);
  if (m.kind == puzzle::RoomMove::Kind::DoublePress) t.doublePress = true;
  else t.direction = puzzle::to_swipe(m.dir);
  return t;
}

struct Stage {
  std::string name, file;
  bool shipped = false;
};

std::vector<Stage> Stages() {
  std::vector<Stage> out;
  for (const char* f : {"walk_two_moves.xml", "oneway_two_moves.xml", "little_wall_one_move.xml",
                        "talisman_two_moves.xml", "fox_two_moves.xml", "portal_two_moves.xml", "boxed_in_unsolvable.xml"})
    out.push_back({f, PuzzleFixture(f)});
  for (const char* f : {"mixed_board.xml", "fox_pair.xml", "attack_on_a_star_move.xml", "wide_board.xml", "monsters_wander.xml"})
    out.push_back({f, std::string(TISA_SOURCE_DIR) + "/tests/board/data/" + f});
  // The shipped story and bonus stages, once they are in the game.
  fs::path shipped = fs::path(TISA_RESOURCE_DIR) / "XML";
  std::vector<Stage> more;
  for (const auto& e : fs::directory_iterator(shipped)) {
    std::string n = e.path().filename().string();
    if ((n[0] == 'C' || n[0] == 'B') && e.path().extension() == ".xml") more.push_back({n, e.path().string(), true});
  }
  std::sort(more.begin(), more.end(), [](const Stage& a, const Stage& b) { return a.name < b.name; });
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

class Agreement {
 public:
  Agreement(const Stage& s, puzzle::RoomStage stage) : stage_(std::move(stage)) {
    res_ = BoardResources({{"C3S3", s.file}}, "diff-" + s.name);
    Reopen();
  }

  void Reopen() {
    run_.reset();
    run_ = std::make_unique<BoardRun>(res_);
    run_->harness->world().SetDrawHook(nullptr);
    std::string error;
    ASSERT_TRUE(run_->Open("C3S3", &error)) << error;
    if (auto* data = run_->harness->world().FindObjectOfType<board::IngameData>())
      data->interactionSpeed = speed_;
    ASSERT_TRUE(run_->session->WaitSettled());
    state_ = stage_.initial;
    counted_ = 0;
    ended_ = false;
    Compare("the start");
  }

  void Compare(const std::string& after) {
    puzzle::RoomState board;
    std::string why;
    ASSERT_TRUE(board::DescribeBoard(run_->harness->world(), stage_, board, &why)) << after << ": " << why;
    EXPECT_EQ(board, state_) << "after " << after << "\nboard:" << Describe(stage_, board)
                             << "\nmodel:" << Describe(stage_, state_);
    EXPECT_EQ(run_->session->moves(), counted_) << "move count after " << after;
  }

  // Plays one move on both; false when the stage ended.
  bool Play(const puzzle::RoomMove& m) {
    puzzle::RoomMoveResult r = puzzle::apply(stage_, state_, m);
    const std::string what = puzzle::to_string(m);
    const bool accepted = run_->session->Apply(TokenOf(m));
    EXPECT_TRUE(run_->session->WaitSettled()) << "the board never settled after " << what;
    EXPECT_EQ(accepted, r.outcome != puzzle::MoveOutcome::Refused) << what;
    if (r.outcome != puzzle::MoveOutcome::Refused) {
      ++counted_;
      state_ = r.state;
    }
    const char* expected = r.outcome == puzzle::MoveOutcome::Cleared ? "cleared"
                           : r.outcome == puzzle::MoveOutcome::Lost  ? "lost"
                                                                     : "continues";
    EXPECT_EQ(run_->session->outcome(), expected) << "after " << what;
    if (r.outcome == puzzle::MoveOutcome::Cleared || r.outcome == puzzle::MoveOutcome::Lost) return false;
    Compare(what);
    return !::testing::Test::HasFailure();
  }

  const puzzle::RoomStage& stage() const { return stage_; }
  const puzzle::RoomState& state() const { return state_; }
  void SetSpeed(board::InteractionSpeed s) { speed_ = s; }
  app::BoardSession& session() { return *run_->session; }

 private:
  puzzle::RoomStage stage_;
  std::string res_;
  std::unique_ptr<BoardRun> run_;
  puzzle::RoomState state_;
  int counted_ = 0;
  bool ended_ = false;
  board::InteractionSpeed speed_ = board::InteractionSpeed::Fastest;
};

class BoardAgreement : public ::testing::TestWithParam<Stage> {};

TEST_P(BoardAgreement, ShortestSolutionThenRandomMovesAgreeWithTheModel) {
  const Stage& s = GetParam();
  auto read = puzzle::load_room_stage(s.file);
  ASSERT_TRUE(read.ok()) << read.error;
  Agreement a(s, *read.value);
  if (HasFailure()) return;

  puzzle::SolveLimits limits;
  // The test boards: enough for every shortest solution, and the unsolvable ones stop early.
  // A shipped stage gets the solver's full search.
  if (!s.shipped) limits.max_states = 400000;
  puzzle::Solution<puzzle::RoomMove> best = puzzle::solve_rooms(a.stage(), limits);
  if (best.status == puzzle::SolveStatus::Solvable) {
    for (size_t i = 0; i < best.moves.size(); ++i) {
      bool goesOn = a.Play(best.moves[i]);
      if (HasFailure()) return;
      if (!goesOn) {
        EXPECT_EQ(i + 1, best.moves.size()) << "the stage ended early";
      }
    }
    EXPECT_EQ(a.session().outcome(), "cleared");
    EXPECT_EQ(a.session().moves(), int(best.moves.size())) << "cleared with the solver's count";
    a.Reopen();
  } else if (s.shipped) {
    ADD_FAILURE() << s.name << ": the solver found no solution (" << puzzle::to_string(best.status) << ")";
  }

  std::mt19937 random(20270103u + uint32_t(s.name.size()));
  int played = 0, skipped = 0, refusedPlayed = 0, ends = 0;
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    std::vector<puzzle::RoomMove> moves = puzzle::candidate_moves(a.stage(), a.state());
    std::vector<puzzle::RoomMove> legal, refused;
    for (const auto& m : moves) {
      puzzle::RoomMoveResult r = puzzle::apply(a.stage(), a.state(), m);
      if (r.timing_dependent) {
        ++skipped;
        continue;
      }
      (r.outcome == puzzle::MoveOutcome::Refused ? refused : legal).push_back(m);
    }
    // Now and then a refused move, to see the board refuse it too.
    const bool refuse = !refused.empty() && (legal.empty() || random() % 10 == 0);
    if (legal.empty() && refused.empty()) break;
    const auto& pool = refuse ? refused : legal;
    const puzzle::RoomMove m = pool[random() % pool.size()];
    ++played;
    if (refuse) ++refusedPlayed;
    if (!a.Play(m)) {
      if (HasFailure()) return;
      ++ends;
      a.Reopen();
    }
  }
  if (skipped) std::printf("%s: %d candidate moves skipped as timing-dependent\n", s.name.c_str(), skipped);
  std::printf("%s: %d random moves agreed (%d of them refused, %d ended the stage)\n", s.name.c_str(), played,
              refusedPlayed, ends);
}

INSTANTIATE_TEST_SUITE_P(Stages, BoardAgreement, ::testing::ValuesIn(Stages()), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

}  // namespace
