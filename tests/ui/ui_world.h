#pragma once
// A headless world for the interface tests: every scene registered (empty), the board scene
// and the endless scene built as the game builds them but over the stand-in board, a fresh
// data folder, the game's own resources, English words and a fixed frame time.

#include <SDL_keycode.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scene_registry.h"
#include "game/manager.h"
#include "puzzle/room_stage.h"
#include "stand_in_board.h"

namespace tisa::ui {
class IngameUI;
}

namespace tisa::ui::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// tests/ui/data/NAME or tests/puzzle/data/NAME.
std::string Fixture(const std::string& name);

class UiWorld {
 public:
  explicit UiWorld(std::string fixture = "walk_three.xml", std::string lang = "eng");
  ~UiWorld();

  engine::World& world() { return *world_; }
  game::Manager* manager() { return game::Manager::Instance(); }
  StandInBoard* board() const;
  IngameUI* ui() const;
  template <class T>
  T* Find() const { return world_->FindObjectOfType<T>(); }
  engine::GameObject* Object(std::string_view name) const;

  void Step(int frames = 1);
  void StepSeconds(float seconds) { Step(int(seconds / kFrame + 0.5f)); }
  // Steps until `done` holds; false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  // LoadGame(stage) and on into its board, with one frame for the interface to start.
  void Start(const std::string& stage);
  // Opens a scene by name with the manager's current stage.
  void Open(std::string_view scene);
  // Presses and releases a key over two frames.
  void Key(SDL_Keycode key);
  // Clicks a button by object name (false when it is not found or not pressable).
  bool Click(std::string_view name);

  // The fixture each stage code plays (default: the one given to the constructor).
  std::map<std::string, std::string> fixtures;
  std::string defaultFixture;
  bool Logged(std::string_view part) const;
  std::vector<std::string> log;
  std::filesystem::path dataDir;

 private:
  engine::SceneRegistry registry_;
  std::unique_ptr<engine::World> world_;
  int hook_ = 0;
};

}  // namespace tisa::ui::test
