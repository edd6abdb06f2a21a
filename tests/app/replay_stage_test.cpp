// A recorded clear: a session started on a stage, played with real pointer drags (the
// first-run control choice closed, two rooms dragged), replays in a fresh program to the same
// saved stars.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/application.h"
#include "engine/core/physics2d.h"
#include "engine/core/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/manager.h"
#include "game/save_file.h"
#include "game/stage_code.h"
#include "harness/harness.h"

using namespace tisa;
namespace fs = std::filesystem;

namespace {

// The game's resources with XML/C1S7.xml replaced by a two-move test stage.
std::string StageResources() {
  return tisa::testing::StageResources(
      "replay-resources", {{"C1S7", (fs::path(TISA_SOURCE_DIR) / "tests/puzzle/data/walk_two_moves.xml").string()}});
}

engine::Vector2 ScreenOf(engine::GameObject* o) {
  if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) {
    engine::Vector2 c = rt->WorldRect().center();
    return {c.x + engine::kDesignWidth / 2, c.y + engine::kDesignHeight / 2};
  }
  if (auto* col = o->GetComponent<engine::Collider2D>()) return engine::WorldToScreen(engine::Vector3(col->WorldBounds().center()));
  return engine::WorldToScreen(o->transform()->position());
}

int SavedStars(const std::string& dataDir) {
  auto read = game::SaveFile(dataDir).Load();
  if (!read.data) return -1;
  auto* stage = read.data->FindStage(*game::ParseStageCode("C1S7"));
  return stage ? stage->starCount : -1;
}

struct Restore {
  ~Restore() { engine::SetResourceRoot(TISA_RESOURCE_DIR); }
};

}  // namespace

TEST(Replay, RecordedClearReplaysToTheSameSavedStars) {
  Restore restore;
  std::string resources = StageResources();
  std::string file = tisa::testing::FreshFolder("replay-clear") + "/clear.tisa-replay";
  std::string recordedData = tisa::testing::FreshFolder("replay-clear-data");
  int recordedStars = -1;
  long recordedFrames = 0;
  {
    app::AppOptions o;
    o.headless = true;
    o.stage = "C1S7";
    o.control = 3;  // drag
    o.resourceDir = resources;
    o.dataDir = recordedData;
    o.record = file;
    app::Application a;
    ASSERT_TRUE(a.Init(o));
    engine::World& w = a.world();
    auto step = [&](int n) {
      for (int i = 0; i < n; ++i) a.RunFrame();
    };
    auto until = [&](const std::function<bool()>& done) {
      for (int i = 0; i < 1200 && !done(); ++i) a.RunFrame();
      return done();
    };
    auto drag = [&](const char* name, engine::Vector2 by) {
      engine::GameObject* o = w.Find(name);
      if (!o) return false;
      engine::Vector2 p = ScreenOf(o);
      w.input().PointerMove(-1, p);
      w.input().PointerDown(-1, p);
      step(1);
      for (int i = 1; i <= 6; ++i) {
        w.input().PointerMove(-1, p + by * (float(i) / 6));
        step(1);
      }
      w.input().PointerUp(-1, p + by);
      step(1);
      return true;
    };
    // The opening story passes to the board, which asks for the controls on a first run.
    ASSERT_TRUE(until([&] { return w.activeSceneName() == "06.TestSceneKo" && w.Find("Btn_control.confirm"); }));
    step(60);  // the pop-up opens with an animation; a press meanwhile is not taken
    engine::Vector2 ok = ScreenOf(w.Find("Btn_control.confirm"));
    w.input().PointerMove(-1, ok);
    w.input().PointerDown(-1, ok);
    w.input().PointerUp(-1, ok);
    step(60);
    // A stage that teaches something opens its lesson first; its button closes it.
    if (engine::GameObject* lesson = w.Find("Btn_LessonOk")) {
      engine::Vector2 p = ScreenOf(lesson);
      w.input().PointerMove(-1, p);
      w.input().PointerDown(-1, p);
      w.input().PointerUp(-1, p);
      step(60);
    }
    ASSERT_TRUE(drag("Room 0", {0, -120}));
    step(120);
    ASSERT_TRUE(drag("Room 3", {150, 20}));
    ASSERT_TRUE(until([&] { return SavedStars(recordedData) > 0; })) << "the stage was not cleared";
    step(10);
    recordedStars = SavedStars(recordedData);
    recordedFrames = a.framesRun();
    ASSERT_TRUE(a.SaveRecording());
  }
  // A fresh program and an empty data folder: the replay alone clears the stage again.
  app::AppOptions o;
  o.headless = true;
  o.replay = file;
  o.resourceDir = resources;  // the start options the file does not keep
  o.dataDir = tisa::testing::FreshFolder("replay-clear-again");
  app::Application again;
  ASSERT_TRUE(again.Init(o));
  again.Run();
  EXPECT_EQ(again.framesRun(), recordedFrames);
  EXPECT_EQ(SavedStars(o.dataDir), recordedStars);
  EXPECT_GT(recordedStars, 0);
}
