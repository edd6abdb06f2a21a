// Recorded sessions: the file's text, refusing files that are not replays of this version,
// and replays that end where the recorded session ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/application.h"
#include "engine/core/world.h"
#include "engine/platform/input_replay.h"
#include "game/run_options.h"
#include "harness/harness.h"

using namespace tisa;
using engine::InputRecord;

namespace {

struct EndState {
  std::string scene;
  long frames = 0;
  engine::Vector2 pointer;
  int width = 0, height = 0;  // the window's
};

// Plays a replay file in a fresh headless application with its own data folder.
std::optional<EndState> Replay(const std::string& file, std::string dataDir = {}) {
  app::AppOptions o;
  o.headless = true;
  o.replay = file;
  o.dataDir = dataDir.empty() ? tisa::testing::FreshFolder("replay") : dataDir;
  app::Application a;
  if (!a.Init(o)) return std::nullopt;
  a.Run();
  return EndState{a.world().activeSceneName(), a.framesRun(), a.world().input().mousePosition(), a.platform().width(),
                  a.platform().height()};
}

std::string Write(const std::string& name, const std::string& text) {
  std::string file = tisa::testing::FreshFolder("replay-files") + "/" + name;
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

}  // namespace

TEST(Replay, TextKeepsEveryInputExactly) {
  engine::Replay r;
  r.seed = 4000000001u;
  r.scene = "06.TestSceneKo";
  r.stage = "C1S1";
  r.lang = "kor";
  r.width = 1280;
  r.height = 720;
  r.control = 2;
  r.tester = true;
  r.entries = {{0, {InputRecord::Kind::PointerMove, -1, {0.1f, 1079.99f}, 0}},
               {3, {InputRecord::Kind::PointerDown, 2, {1234.5678f, -0.0001f}, 0}},
               {3, {InputRecord::Kind::KeyDown, 27, {}, 0}},
               {9, {InputRecord::Kind::KeyUp, 1073741906, {}, 0}},
               {9, {InputRecord::Kind::Scroll, 0, {}, -2.5f}},
               {10, {InputRecord::Kind::PointerUp, 2, {1e-7f, 3.0e4f}, 0}},
               {10, {InputRecord::Kind::WindowSize, 0, {1280, 720}, 0}}};
  r.frames = 11;
  std::string error;
  auto back = engine::ParseReplay(engine::FormatReplay(r), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->seed, r.seed);
  EXPECT_EQ(back->scene, r.scene);
  EXPECT_EQ(back->stage, r.stage);
  EXPECT_EQ(back->lang, r.lang);
  EXPECT_EQ(back->width, 1280);
  EXPECT_EQ(back->height, 720);
  EXPECT_EQ(back->control, 2);
  EXPECT_TRUE(back->tester);
  EXPECT_EQ(back->frames, 11);
  ASSERT_EQ(back->entries.size(), r.entries.size());
  for (size_t i = 0; i < r.entries.size(); ++i) {
    const auto &a = r.entries[i], &b = back->entries[i];
    EXPECT_EQ(a.frame, b.frame);
    EXPECT_EQ(a.input.kind, b.input.kind);
    EXPECT_EQ(a.input.code, b.input.code);
    EXPECT_EQ(a.input.position.x, b.input.position.x);  // bit for bit
    EXPECT_EQ(a.input.position.y, b.input.position.y);
    EXPECT_EQ(a.input.amount, b.input.amount);
  }
}

TEST(Replay, ForeignAndDamagedFilesAreRefusedNamingTheLine) {
  const std::string head = "tisa-replay 1\nseed 1\nscene 01.Title\n";
  struct Case {
    std::string text, where;
  } cases[] = {
      {"", "line 0"},
      {"PNG\x89 not a replay\n", "line 1: not a tisa replay"},
      {"tisa-replay 2\nseed 1\nscene 01.Title\nend 1\n", "line 1: replay version '2'"},
      {"tisa-replay 1\nscene 01.Title\nend 3\n", "seed or the first scene is missing"},
      {head + "seed x\nend 3\n", "line 4: seed"},
      {head + "2 down -1 10\nend 3\n", "line 4: down needs"},
      {head + "2 down -1 10 nan\nend 3\n", "line 4: down needs"},
      {head + "2 jump 1\nend 3\n", "line 4: unknown input 'jump'"},
      {head + "5 key-down 27\n2 key-up 27\nend 9\n", "line 5: frames go back"},
      {head + "-1 key-down 27\nend 9\n", "line 4"},
      {head + "8 key-down 27\nend 8\n", "line 5: the end comes before"},
      {head + "1 key-down 27\n", "end line is missing"},
      {head + "end 3\n4 key-down 27\n", "line 5: text after the end"},
      {head + "size 12\nend 3\n", "line 4: size"},
      {head + "2 resize 0 720\nend 3\n", "line 4: resize needs"},
      {head + "2 resize 1280\nend 3\n", "line 4: resize needs"},
      {head + "2 resize 99999 720\nend 3\n", "line 4: resize needs"},
      {head + "control 4\nend 3\n", "line 4: control"},
      {head + "tester yes\nend 3\n", "line 4: tester takes no value"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::ParseReplay(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << "'" << error << "' should say " << c.where;
  }
  // The program refuses them before it opens anything (main then ends with status 1).
  EXPECT_FALSE(Replay(Write("bad.tisa-replay", head + "2 jump 1\nend 3\n")));
  EXPECT_FALSE(Replay(Write("bad-scene.tisa-replay", "tisa-replay 1\nseed 1\nscene 99.Nowhere\nend 3\n")));
  EXPECT_FALSE(Replay(tisa::testing::FreshFolder("replay-missing") + "/none.tisa-replay"));
}

// A session played through the harness (its clicks are the engine's input, so they are
// recorded) replays in a fresh program to the same scene, frame count and pointer, with the
// testers' shortcuts it was played with.
TEST(Replay, RecordedSessionEndsTheSameWhenReplayed) {
  std::string file = tisa::testing::FreshFolder("replay-record") + "/session.tisa-replay";
  EndState recorded;
  game::RunOptions tester;
  tester.tester = true;
  game::SetRunOptions(tester);
  {
    tisa::testing::Harness h;
    ASSERT_TRUE(h.ok());
    h.app().StartRecording(file);
    h.Step(5);
    ASSERT_TRUE(h.Click("Btn_Skip"));  // the title's skip opens the main menu
    h.Step(3);
    ASSERT_EQ(h.world().activeSceneName(), "02.MainMenu");
    h.Hover({300, 200});
    h.PressKey(SDLK_DOWN);
    engine::Input& in = h.world().input();
    in.PointerDown(-1, {960, 540});
    h.Step(1);
    for (int i = 1; i <= 4; ++i) {
      in.PointerMove(-1, {960, 540 - 10.0f * float(i)});
      h.Step(1);
    }
    in.PointerUp(-1, {960, 500});
    in.Scroll(-1.5f);
    h.Step(5);
    h.app().ResizeWindow(1024, 768);  // the player drags the window's border
    h.Step(20);
    ASSERT_TRUE(h.app().SaveRecording());
    recorded = EndState{h.world().activeSceneName(), h.app().framesRun(), h.world().input().mousePosition(),
                        h.app().platform().width(), h.app().platform().height()};
    ASSERT_EQ(recorded.width, 1024);
  }
  game::SetRunOptions({});
  auto replayed = Replay(file);
  EXPECT_TRUE(game::GetRunOptions().tester) << "the file's tester line turns the shortcuts on";
  game::SetRunOptions({});
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->scene, recorded.scene);
  EXPECT_EQ(replayed->frames, recorded.frames);
  EXPECT_EQ(replayed->pointer.x, recorded.pointer.x);
  EXPECT_EQ(replayed->pointer.y, recorded.pointer.y);
  EXPECT_EQ(replayed->width, recorded.width);
  EXPECT_EQ(replayed->height, recorded.height);
}

// The committed replay from the title to the main menu still gets there, without the testers'
// shortcuts that an earlier run in the process had (the file has no tester line).
TEST(Replay, CommittedTitleToMainMenuReplay) {
  game::RunOptions tester;
  tester.tester = true;
  game::SetRunOptions(tester);
  auto end = Replay(std::string(TISA_SOURCE_DIR) + "/tests/app/replays/title_to_main_menu.tisa-replay");
  EXPECT_FALSE(game::GetRunOptions().tester);
  game::SetRunOptions({});
  ASSERT_TRUE(end);
  EXPECT_EQ(end->scene, "02.MainMenu");
  EXPECT_EQ(end->frames, 70);
}
