#include "ui_world.h"

#include <gtest/gtest.h>

#include "endless/endless_scene.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "game/scene_names.h"
#include "ui/ingame_ui.h"
#include "ui/played_board.h"

namespace tisa::ui::test {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  fs::path own = fs::path(TISA_SOURCE_DIR) / "tests" / "ui" / "data" / name;
  if (fs::exists(own)) return own.string();
  return (fs::path(TISA_SOURCE_DIR) / "tests" / "puzzle" / "data" / name).string();
}

UiWorld::UiWorld(std::string fixture, std::string lang) : defaultFixture(std::move(fixture)) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "ui";
  for (char& c : name)
    if (c == '/') c = '-';
  dataDir = fs::path(TISA_TEST_TMP) / "ui" / name;
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  engine::SetResourceRoot(TISA_RESOURCE_DIR);
  engine::SetDataFolder(dataDir);
  engine::PlayerPrefs::Reload();
  game::Manager::SetRunLanguage(lang);
  hook_ = engine::AddLogHook([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  engine::SetLogToStderr(false);
  for (std::string_view scene : game::scene::kAll) registry_.Register(std::string(scene), [](engine::World&) {});
  BoardBuilder board = [this](engine::World& w) -> board::BoardPort* {
    const std::string& stage = game::Manager::Instance()->currentStage;
    auto it = fixtures.find(stage);
    return StandInBoard::Build(w, StandInBoard::Load(Fixture(it == fixtures.end() ? defaultFixture : it->second)));
  };
  registry_.Register(std::string(game::scene::TestSceneKo), [board](engine::World& w) { BuildPlayedBoardScene(w, board); });
  registry_.Register(std::string(game::scene::TestScenePa), [board](engine::World& w) { endless::BuildEndlessScene(w, board); });
  registry_.Alias(std::string(game::scene::TestScenePaAlias), std::string(game::scene::TestScenePa));
  world_ = std::make_unique<engine::World>();
  world_->SetSceneRegistry(&registry_);
  world_->SwitchSceneNow(game::scene::MainMenu);
  game::Manager::Instance();
  Step();
}

UiWorld::~UiWorld() {
  world_.reset();
  engine::RemoveLogHook(hook_);
  engine::SetLogToStderr(true);
  game::Manager::SetRunLanguage("");
}

StandInBoard* UiWorld::board() const { return world_->FindObjectOfType<StandInBoard>(); }
IngameUI* UiWorld::ui() const { return world_->FindObjectOfType<IngameUI>(); }

engine::GameObject* UiWorld::Object(std::string_view name) const { return world_->Find(name); }

void UiWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(kFrame);
}

bool UiWorld::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Step();
    if (done()) return true;
  }
  return false;
}

void UiWorld::Start(const std::string& stage) {
  manager()->LoadGame(stage);
  Step(2);
}

void UiWorld::Open(std::string_view scene) {
  world_->LoadScene(scene);
  Step(2);
}

void UiWorld::Key(SDL_Keycode key) {
  world_->input().KeyDown(key);
  Step();
  world_->input().KeyUp(key);
  Step();
}

bool UiWorld::Click(std::string_view name) {
  engine::GameObject* o = world_->Find(name);
  auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
  return button && button->Press();
}

bool UiWorld::Logged(std::string_view part) const {
  for (const auto& line : log)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace tisa::ui::test
