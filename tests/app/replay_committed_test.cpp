// The committed replays of whole sessions (tests/app/replays/*.tisa-replay), each recorded from
// the real game on the shipped resources with an empty data folder. Each test replays its file
// in a fresh program with an empty data folder and checks the state that matters at its end.
//
// Every file has a recipe here that plays the session the way a player does, by the names of
// the objects on the screen, so it follows the layout. The recipes run only when
// TISA_RECORD_REPLAYS=1 is set: they rewrite the files in the source tree, which are then
// replayed and checked like the committed ones. With TISA_REPLAY_SHOTS=DIR a recipe also
// writes screenshots of its steps into DIR, for looking at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/application.h"
#include "blockslide/board_probe.h"
#include "blockslide/dlc_block.h"
#include "blockslide/keyboard_controller.h"
#include "board/ingame_data.h"
#include "board/room.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings_store.h"
#include "engine/render/camera.h"
#include "engine/ui/popup_panel.h"
#include "game/manager.h"
#include "game/save_file.h"
#include "game/settings_keys.h"
#include "game/stage_code.h"
#include "harness/harness.h"
#include "menus/lobby_manager.h"

using namespace tisa;
using puzzle::Direction;

namespace {

std::string ReplayFile(const std::string& name) {
  return std::string(TISA_SOURCE_DIR) + "/tests/app/replays/" + name + ".tisa-replay";
}

bool Recording() {
  const char* v = std::getenv("TISA_RECORD_REPLAYS");
  return v && std::string(v) == "1";
}

// A player at the mouse of a fresh game (an empty data folder, the shipped resources): clicks
// and drags where the objects show. Everything the player does is recorded into the file.
class Player {
 public:
  Player(const std::string& name, const std::string& scene) : h(Options(scene)), name_(name) {
    h.app().StartRecording(ReplayFile(name));
  }

  static tisa::testing::HarnessOptions Options(const std::string& scene) {
    tisa::testing::HarnessOptions o;
    o.scene = scene;
    return o;
  }

  tisa::testing::Harness h;
  engine::World& w() { return h.world(); }
  std::string scene() { return w().activeSceneName(); }

  void Wait(int frames) { h.Step(frames); }
  bool UntilScene(const std::string& name, int maxFrames = 900) {
    return h.RunUntil([&] { return scene() == name; }, maxFrames);
  }

  // A chapter select scrolls its pages to where the player is on opening; the page
  // animation ends a little after the last step.
  bool UntilPagesSettle() {
    bool scrolled = h.RunUntil([&] {
      auto* lobby = w().FindObjectOfType<menus::LobbyManager>();
      return lobby && lobby->scrolled();
    });
    Wait(45);
    return scrolled;
  }

  // A press and, a frame later, a release where the object shows; false when it is not on
  // the screen (a page scrolled away), where a player cannot click it.
  bool Click(const std::string& name) {
    engine::GameObject* o = h.Find(name);
    if (!o) return false;
    engine::Vector2 p = h.ScreenPositionOf(o);
    if (p.x < 0 || p.y < 0 || p.x > engine::kDesignWidth || p.y > engine::kDesignHeight) return false;
    w().input().PointerMove(-1, p);
    w().input().PointerDown(-1, p);
    h.Step(1);
    w().input().PointerUp(-1, p);
    h.Step(1);
    return true;
  }
  // Presses at `from`, moves by `by` over `steps` frames, holds for `hold` frames, releases.
  void Drag(engine::Vector2 from, engine::Vector2 by, int steps, int hold = 0) {
    w().input().PointerMove(-1, from);
    w().input().PointerDown(-1, from);
    h.Step(1);
    for (int i = 1; i <= steps; ++i) {
      w().input().PointerMove(-1, from + by * (float(i) / float(steps)));
      h.Step(1);
    }
    h.Step(hold);
    w().input().PointerUp(-1, from + by);
    h.Step(1);
  }

  // A story scene: a click on the page for each line until the scene changes. The first line
  // opens by itself within a second (once its pictures are made), so the first click waits
  // longer than that: it then always advances, however fast the pictures were made.
  int ClickThroughStory(int maxClicks = 40) {
    int clicks = 0;
    Wait(90);
    while (scene() == "05.VideoTest" && clicks < maxClicks) {
      if (clicks == 0) Shot("story");
      if (!Click("StoryArea")) break;
      ++clicks;
      Wait(45);
    }
    return clicks;
  }

  // The room-sliding board: drags the room in `cell` one cell over; false when the board
  // took no move.
  bool DragRoom(int cell, Direction d) {
    auto* data = w().FindObjectOfType<board::IngameData>();
    board::Room* room = data ? data->RoomAt(cell) : nullptr;
    if (!room) return false;
    const int before = game::Manager::Instance()->moveCount;
    Drag(h.ScreenPositionOf(room->gameObject()), Step(d) * 200.0f, 8);
    Wait(60);  // the room slides and the heroine walks
    return game::Manager::Instance()->moveCount != before;
  }

  // The block-slide board: drags the piece anchored in `cell` one cell over, holding until
  // it has moved.
  bool DragPiece(int cell, Direction d) {
    blockslide::DLCBlock* piece = blockslide::PieceAt(blockslide::DescribeBoard(w()), cell);
    // Held by reference: a slide that ends a chapter opens its story and the board goes.
    engine::Ref<blockslide::KeyBoardController> control = w().FindObjectOfType<blockslide::KeyBoardController>();
    if (!piece || !control) return false;
    using State = blockslide::KeyBoardController::State;
    engine::Vector2 from = engine::WorldToScreen(piece->transform()->position());
    engine::Vector2 by = Step(d) * (1.2f / engine::Camera::main()->unitsPerPixel());
    int before = control->slidesTaken;
    Drag(from, by, 4, 20);
    h.RunUntil([&] { return !control || control->state == State::Stey || control->clear; }, 600);
    Wait(20);
    return !control || control->slidesTaken != before;
  }

  void Shot(const std::string& name) {
    const char* dir = std::getenv("TISA_REPLAY_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    char number[8];
    std::snprintf(number, sizeof number, "%02d", shots_++);
    h.Screenshot(std::string(dir) + "/" + name_ + "-" + number + "_" + name + ".png");
    std::printf("shot %s: frame %ld, %s\n", name.c_str(), h.app().framesRun(), scene().c_str());
  }

 private:
  static engine::Vector2 Step(Direction d) {
    // Pointer positions count up from the bottom of the screen.
    return {d == Direction::Left ? -1.f : d == Direction::Right ? 1.f : 0.f,
            d == Direction::Up ? 1.f : d == Direction::Down ? -1.f : 0.f};
  }
  std::string name_;
  int shots_ = 0;
};

// Runs a recipe with recording and writes its file.
void Record(const std::string& name, const std::string& scene, const std::function<void(Player&)>& recipe) {
  Player p(name, scene);
  ASSERT_TRUE(p.h.ok());
  recipe(p);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(p.h.app().SaveRecording()) << name;
  std::printf("recorded %s: %ld frames\n", p.h.app().recordingFile().c_str(), p.h.app().framesRun());
}

// A replay played to its end in a fresh headless program with an empty data folder; the
// program stays open so that its scene can be read.
struct Replayed {
  std::unique_ptr<app::Application> app;
  std::string dataDir;
  std::string scene() { return app->world().activeSceneName(); }
  engine::GameObject* Find(const std::string& name) { return app->world().Find(name); }
  game::UserData Saved() {
    auto read = game::SaveFile(dataDir).Load();
    return read.data ? *read.data : game::UserData{};
  }
  int Stars(const std::string& code) {
    game::UserData d = Saved();
    auto* stage = d.FindStage(*game::ParseStageCode(code));
    return stage ? stage->starCount : -1;
  }
};

Replayed Replay(const std::string& file) {
  Replayed r;
  r.dataDir = tisa::testing::FreshFolder("committed-replay");
  app::AppOptions o;
  o.headless = true;
  o.replay = file;
  o.dataDir = r.dataDir;
  r.app = std::make_unique<app::Application>();
  engine::SetLogToStderr(false);  // the game's log goes to the data folder's tisa.log
  if (r.app->Init(o))
    r.app->Run();
  else
    r.app.reset();
  engine::SetLogToStderr(true);
  return r;
}

// The committed session `name` replayed and left open; recorded again from its recipe first
// when TISA_RECORD_REPLAYS=1. A recipe that fails leaves no program.
Replayed RecordedAndReplayed(const std::string& name, const std::string& scene,
                             const std::function<void(Player&)>& recipe) {
  if (Recording()) {
    Record(name, scene, recipe);
    if (::testing::Test::HasFatalFailure()) return {};
  }
  return Replay(ReplayFile(name));
}

// From the title through the menus to the first stage, its story and a clear of it.
void TitleToClearedStage(Player& p) {
  p.Wait(30);
  ASSERT_TRUE(p.Click("Btn_Skip"));  // the opening
  ASSERT_TRUE(p.UntilScene("02.MainMenu"));
  p.Wait(60);
  p.Shot("first_run_control_choice");
  ASSERT_TRUE(p.Click("Card_Drag"));  // a first run asks how to move the rooms
  p.Wait(40);
  ASSERT_TRUE(p.Click("Btn_Story"));
  ASSERT_TRUE(p.UntilScene("04.SelectChapter"));
  ASSERT_TRUE(p.UntilPagesSettle());  // on the prologue
  ASSERT_TRUE(p.Click("Btn_Next"));
  p.Wait(60);
  ASSERT_TRUE(p.Click("ChapterC1"));
  p.Wait(40);
  p.Shot("chapter_1");
  ASSERT_TRUE(p.Click("Stage_C1S1"));
  ASSERT_TRUE(p.UntilScene("05.VideoTest", 60));
  EXPECT_GT(p.ClickThroughStory(), 2);
  ASSERT_EQ(p.scene(), "06.TestSceneKo");
  p.Wait(60);
  p.Shot("board");
  ASSERT_TRUE(p.Click("Btn_LessonOk"));  // the first stage's lesson
  p.Wait(30);
  // C1S1's shortest solution (tools/stage-gen/solutions.tsv): 0R 3U.
  ASSERT_TRUE(p.DragRoom(0, Direction::Right));
  ASSERT_TRUE(p.DragRoom(3, Direction::Up));
  ASSERT_TRUE(p.h.RunUntil([&] { return p.h.Find("Btn_NextStage") != nullptr; }, 300)) << "no win pop-up";
  p.Wait(40);
  p.Shot("cleared");
}

// Chapter 1's story, watched from the chapter select and read line by line, back to the select.
void ChapterStory(Player& p) {
  ASSERT_TRUE(p.UntilPagesSettle());  // on the prologue
  ASSERT_TRUE(p.Click("Btn_Next"));
  p.Wait(60);
  ASSERT_TRUE(p.Click("ChapterC1"));
  p.Wait(40);
  ASSERT_TRUE(p.Click("Btn_Replay"));  // "Watch the story"
  ASSERT_TRUE(p.UntilScene("05.VideoTest", 60));
  EXPECT_GT(p.ClickThroughStory(), 2);
  ASSERT_EQ(p.scene(), "04.SelectChapter");
  p.Wait(60);
  p.Shot("back_at_select");
}

// From the main menu to the first block-slide stage: its story (two lines read, then
// skipped) and a clear of the board with drags.
void BlockSlideStage(Player& p) {
  p.Wait(60);
  ASSERT_TRUE(p.Click("Card_Drag"));  // a first run asks how to move the rooms
  p.Wait(40);
  ASSERT_TRUE(p.Click("Btn_BlockSlide"));
  p.Wait(40);
  ASSERT_TRUE(p.Click("BtnDLC"));
  ASSERT_TRUE(p.UntilScene("09.DLCSelectChapter"));
  ASSERT_TRUE(p.UntilPagesSettle());  // on the cover
  ASSERT_TRUE(p.Click("Btn_Prev"));  // the first box is left of the cover
  p.Wait(60);
  p.Shot("first_box");
  ASSERT_TRUE(p.Click("ChapterD1"));
  p.Wait(40);
  ASSERT_TRUE(p.Click("Stage_D1S1"));
  ASSERT_TRUE(p.UntilScene("05.VideoTest", 60));
  p.Wait(90);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(p.Click("StoryArea"));
    p.Wait(45);
  }
  p.Shot("story");
  ASSERT_TRUE(p.Click("Btn_Skip"));
  ASSERT_TRUE(p.UntilScene("08.DLCScene", 120));
  p.Wait(60);
  p.Shot("board");
  // D1S1's shortest solution: 0R 1D 5D 9L.
  ASSERT_TRUE(p.DragPiece(0, Direction::Right));
  ASSERT_TRUE(p.DragPiece(1, Direction::Down));
  ASSERT_TRUE(p.DragPiece(5, Direction::Down));
  p.Shot("before_last");
  ASSERT_TRUE(p.DragPiece(9, Direction::Left));
  p.Wait(120);
  p.Shot("cleared");
}

}  // namespace

TEST(CommittedReplay, TitleToClearedStage) {
  Replayed r = RecordedAndReplayed("title_to_cleared_stage", "", TitleToClearedStage);
  ASSERT_TRUE(r.app) << ReplayFile("title_to_cleared_stage");
  EXPECT_EQ(r.scene(), "06.TestSceneKo");
  EXPECT_TRUE(r.Find("Btn_NextStage")) << "the win pop-up is up";
  EXPECT_EQ(r.Stars("C1S1"), 3);
  EXPECT_EQ(r.Saved().clearStage, "C1S2") << "the next stage opened";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::settings::kControl), 3) << "the drag card was chosen";
}

TEST(CommittedReplay, ChapterStory) {
  Replayed r = RecordedAndReplayed("chapter_story", "04.SelectChapter", ChapterStory);
  ASSERT_TRUE(r.app) << ReplayFile("chapter_story");
  EXPECT_EQ(r.scene(), "04.SelectChapter");
  auto* lobby = r.app->world().FindObjectOfType<menus::LobbyManager>();
  ASSERT_TRUE(lobby);
  ASSERT_FALSE(lobby->uiPopups.empty());
  EXPECT_TRUE(lobby->uiPopups[0]->IsVisible()) << "back on chapter 1's stages";
  EXPECT_EQ(game::Manager::Instance()->currentStory, "C1AS");
  EXPECT_TRUE(r.Saved() == game::UserData::NewRecord()) << "watching a story changes no progress";
}

TEST(CommittedReplay, BlockSlideStage) {
  Replayed r = RecordedAndReplayed("block_slide_stage", "02.MainMenu", BlockSlideStage);
  ASSERT_TRUE(r.app) << ReplayFile("block_slide_stage");
  EXPECT_EQ(r.scene(), "08.DLCScene");
  EXPECT_EQ(r.Saved().currentDLCStage, 2) << "D1S1 is cleared";
}
