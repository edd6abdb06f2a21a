#pragma once
// The game without a screen, for tests: loads a scene by name, steps frames or runs until a
// condition, presses, drags and clicks on named objects through the same pointer events a
// player makes, presses keys, reads objects and the log lines the game wrote, and writes
// screenshots. Every harness gets a fresh data folder, a fixed frame time and seed.
//
//   tisa::testing::Harness h({.scene = "02.MainMenu"});
//   h.Click("Btn_03.LoadingScene");
//   h.Step(2);
//   EXPECT_EQ(h.world().activeSceneName(), "03.LoadingScene");

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/platform/input.h"

namespace tisa::testing {

struct HarnessOptions {
  std::string scene;        // first scene; empty: "01.Title"
  std::string lang;         // language code
  int width = 0, height = 0;  // canvas size; 0: 1920 x 1080
  std::string dataDir;      // empty: a fresh folder under the build tree
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  bool ok() const { return ok_; }
  app::Application& app() { return app_; }
  engine::World& world() { return app_.world(); }
  const std::string& dataDir() const { return dataDir_; }

  void Step(int frames = 1);
  // Steps until `done` holds (checked after each frame); false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  // Opens a scene at the end of the next frame and steps past it.
  void LoadScene(std::string_view name);

  // The active object with this name, or null.
  engine::GameObject* Find(std::string_view name) const;
  // Where a player would touch an object: the centre of its rectangle or area (screen
  // design pixels), or of its position.
  engine::Vector2 ScreenPositionOf(engine::GameObject* object) const;

  // Pointer input on a named object (false when it is not found).
  bool Click(std::string_view name);
  bool Press(std::string_view name);
  bool Release(std::string_view name);
  // Presses on the object, moves by `delta` in `steps` frames, releases.
  bool Drag(std::string_view name, engine::Vector2 delta, int steps = 6);
  void Hover(engine::Vector2 screen);
  void PressKey(engine::Key key);

  const std::vector<std::string>& logLines() const { return log_; }
  bool LogContains(std::string_view text) const;
  void ClearLog() { log_.clear(); }

  bool Screenshot(const std::string& file);

 private:
  app::Application app_;
  std::string dataDir_;
  std::vector<std::string> log_;
  int hook_ = 0;
  bool ok_ = false;
};

// A fresh empty folder under the build tree's scratch folder.
std::string FreshFolder(std::string_view purpose);
// A fresh resource folder for a test that plays stages of its own: every folder of the game's
// resources linked, XML/ holding links to the shipped maps (when `shippedMaps`), and each
// stage code of `maps` given a copy of its file (an empty path: that stage has no map).
std::string StageResources(std::string_view purpose, const std::map<std::string, std::string>& maps = {},
                           bool shippedMaps = true);

}  // namespace tisa::testing
