// The interface and the endless mode on the real board, through the game itself (the harness)
// with the stage maps under test codes: wins with 3, 2 and 1 stars shown and saved, a loss
// that restarts, a hint whose move shortens the way by one, both lessons, the endless mode
// entered by the speed button with two clears in a row and the hidden heroine.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "app/board_play.h"
#include "board/board_state.h"
#include "board/little_wall.h"
#include "board/move_system.h"
#include "endless/endless_play.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "harness/harness.h"
#include "puzzle/room_solver.h"
#include "ui/board_hint.h"
#include "ui/ingame_ui.h"
#include "ui/tutorial.h"
#include "ui_world.h"

namespace tisa::ui::test {
namespace {

namespace fs = std::filesystem;

// A resource folder: the game's own, with XML/CODE.xml taken from the given fixtures.
std::string Resources(const std::map<std::string, std::string>& codes, const std::string& name) {
  std::map<std::string, std::string> maps;
  for (const auto& [code, file] : codes) maps[code] = Fixture(file);
  return tisa::testing::StageResources("ui-resources-" + name, maps, /*shippedMaps=*/false);
}

struct RealRun {
  explicit RealRun(const std::map<std::string, std::string>& codes) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    engine::SetResourceRoot(Resources(codes, name));
    harness = std::make_unique<testing::Harness>(testing::HarnessOptions{.scene = "02.MainMenu", .lang = "eng"});
    session = std::make_unique<app::BoardSession>(harness->app());
  }
  ~RealRun() {
    session.reset();
    harness.reset();
    engine::SetResourceRoot(TISA_RESOURCE_DIR);
  }
  engine::World& world() { return harness->world(); }
  game::Manager* manager() { return game::Manager::Instance(); }
  IngameUI* ui() { return world().FindObjectOfType<IngameUI>(); }
  bool Play(const std::string& tokens) {
    auto parsed = app::ParseMoveTokens(tokens, nullptr);
    if (!parsed) return false;
    for (const auto& token : *parsed) {
      if (!session->WaitSettled()) return false;
      if (!session->Apply(token)) return false;
    }
    return true;
  }
  void Seconds(float s) { harness->Step(int(s * 60 + 0.5f)); }
  std::unique_ptr<testing::Harness> harness;
  std::unique_ptr<app::BoardSession> session;
};

int ShownStars(IngameUI* ui) {
  int n = 0;
  for (auto& star : ui->stars) n += star && star->activeSelf() ? 1 : 0;
  return n;
}

TEST(RealBoard, WinsWithThreeTwoAndOneStarShowAndSaveThem) {
  struct Case {
    const char* moves;
    int stars;
  };
  for (Case c : {Case{"0D 3R", 3}, Case{"0D 3U 0D 3R", 2}, Case{"0D 3U 0D 3U 0D 3R", 1}}) {
    SCOPED_TRACE(c.moves);
    RealRun run(std::map<std::string, std::string>{{"C1S2", "walk_three.xml"}});
    ASSERT_TRUE(run.session->Open("C1S2", nullptr));
    ASSERT_TRUE(run.Play(c.moves));
    ASSERT_TRUE(run.harness->RunUntil([&] { return run.ui()->winPopup->IsVisible(); }, 600));
    run.Seconds(0.5f);
    EXPECT_EQ(ShownStars(run.ui()), c.stars);
    EXPECT_EQ(run.manager()->LoadData()->chapterList[0].stageList[1].starCount, c.stars);
    EXPECT_EQ(run.manager()->nextStage, "C1S3");
  }
}

TEST(RealBoard, LossRestartsTheStageAfterTwoSeconds) {
  RealRun run(std::map<std::string, std::string>{{"C3S4", "caught.xml"}});
  ASSERT_TRUE(run.session->Open("C3S4", nullptr));
  ASSERT_TRUE(run.Play("3U"));
  ASSERT_TRUE(run.harness->RunUntil([&] { return run.ui()->losePopup->IsVisible(); }, 600));
  run.Seconds(1.5f);
  EXPECT_TRUE(run.ui()->losePopup->IsVisible());
  run.Seconds(1.0f);
  ASSERT_TRUE(run.harness->RunUntil([&] { return run.ui() && !run.ui()->ended(); }, 120));
  EXPECT_EQ(run.manager()->currentStage, "C3S4");
  EXPECT_EQ(run.manager()->moveCount, 0);
}

TEST(RealBoard, HintMoveShortensTheWayByOne) {
  RealRun run(std::map<std::string, std::string>{{"C1S2", "walk_three.xml"}});
  ASSERT_TRUE(run.session->Open("C1S2", nullptr));
  ASSERT_TRUE(run.session->WaitSettled());
  auto* hint = run.world().FindObjectOfType<BoardHint>();
  hint->Btn_Hint();
  for (int i = 0; i < 20000 && hint->answer() == BoardHint::Answer::Searching; ++i) {
    run.harness->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(hint->answer(), BoardHint::Answer::Move);
  EXPECT_EQ(run.manager()->moveCount, 0);
  puzzle::RoomMove move = hint->move();
  ASSERT_EQ(move.kind, puzzle::RoomMove::Kind::Push);
  board::BoardPort* port = hint->board;
  puzzle::RoomState before;
  ASSERT_TRUE(port->DescribeBoard(before));
  size_t left = puzzle::solve_rooms_from(*port->stage(), before).moves.size();
  const char* dirs = "?LR?UD";
  ASSERT_TRUE(run.Play(std::to_string(move.cell) + dirs[int(move.dir)]));
  ASSERT_TRUE(run.session->WaitSettled());
  puzzle::RoomState after;
  ASSERT_TRUE(port->DescribeBoard(after));
  EXPECT_EQ(puzzle::solve_rooms_from(*port->stage(), after).moves.size(), left - 1);
}

TEST(RealBoard, LessonsLeaveWhenTheirMoveIsMade) {
  {
    RealRun run(std::map<std::string, std::string>{{"C1S1", "walk_three.xml"}});
    ASSERT_TRUE(run.session->Open("C1S1", nullptr));
    run.Seconds(1.2f);
    auto* hint = run.world().FindObjectOfType<TutorialController>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->type, TutorialType::c1s1);
    EXPECT_EQ(hint->transform()->parent(), run.world().FindWithTag("Player")->transform()->parent());
    ASSERT_TRUE(run.Play("0D"));
    run.Seconds(0.2f);
    EXPECT_EQ(run.world().FindObjectOfType<TutorialController>(), nullptr);
  }
  {
    RealRun run(std::map<std::string, std::string>{{"C2S1", "little_wall_one_move.xml"}});
    ASSERT_TRUE(run.session->Open("C2S1", nullptr));
    run.Seconds(1.2f);
    auto* hint = run.world().FindObjectOfType<TutorialController>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->type, TutorialType::c2s1);
    ASSERT_TRUE(run.Play("0T"));
    run.Seconds(0.2f);
    EXPECT_EQ(run.world().FindObjectOfType<TutorialController>(), nullptr);
  }
}

TEST(RealBoard, EndlessByTheSpeedButtonTwoClearsAndTheHiddenHeroine) {
  std::map<std::string, std::string> codes;
  for (int c = 1; c <= 9; ++c)
    for (int s = 1; s <= 9; ++s) codes["C" + std::to_string(c) + "S" + std::to_string(s)] = "walk_three.xml";
  RealRun run(codes);
  ASSERT_TRUE(run.session->Open("C1S2", nullptr));
  for (int i = 0; i < 20; ++i) run.ui()->Btn_SpeedToggle();
  ASSERT_TRUE(run.harness->RunUntil([&] { return run.world().activeSceneName() == game::scene::TestScenePa; }, 120));
  ASSERT_TRUE(run.harness->RunUntil([&] { return run.world().FindObjectOfType<endless::EndlessPlay>() != nullptr; }, 120));
  std::vector<std::string> list = run.manager()->endlessPlayList;
  ASSERT_EQ(list.size(), 81u);
  int position = run.manager()->endlessPosition;
  // The bar's own timing is tested on the stand-in board; here a loaded machine may take many
  // frames to make a board's pictures, so each stage gets time enough for its clear.
  auto plenty = [&] {
    if (auto* play = run.world().FindObjectOfType<endless::EndlessPlay>()) play->amount = 100;
  };
  for (int clear = 0; clear < 2; ++clear) {
    SCOPED_TRACE(clear);
    plenty();
    // The headless session counts a stage as ended from the last reported end of the run; the
    // endless mode goes on in a new board.
    board::ResetStageEnd();
    ASSERT_TRUE(run.Play("0D 3R"));
    std::string expected = list[size_t(position + clear) % list.size()];
    ASSERT_TRUE(run.harness->RunUntil([&] { return run.manager()->currentStage == expected; }, 600));
    ASSERT_TRUE(run.harness->RunUntil(
        [&] {
          auto* play = run.world().FindObjectOfType<endless::EndlessPlay>();
          auto* builder = run.world().FindObjectOfType<board::MoveSystem>();
          return play && builder && run.session->WaitSettled(1);
        },
        600));
    EXPECT_EQ(run.manager()->endlessCleared, clear + 1);
  }
  // Five seconds in, the heroine is drawn no more, yet she is still there.
  run.Seconds(5.2f);
  engine::GameObject* tisa = run.world().FindWithTag("Player");
  ASSERT_NE(tisa, nullptr);
  auto* sprite = tisa->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_LT(sprite->color.a, 0.0f);
}

}  // namespace
}  // namespace tisa::ui::test
