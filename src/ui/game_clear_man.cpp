#include "ui/game_clear_man.h"

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "game/manager.h"

namespace tisa::ui {

void GameClearMan::Update() {
  engine::World& world = gameObject()->world();
  if (mode == Mode::Auto) {
    if (countDown < 0) {
      game::Manager::Instance()->ClearGame();
      mode = Mode::Manual;
    }
    countDown -= world.time().deltaTime;
    return;
  }
  if (world.input().GetKeyDown(SDLK_SPACE)) game::Manager::Instance()->ClearGame();
}

}  // namespace tisa::ui
