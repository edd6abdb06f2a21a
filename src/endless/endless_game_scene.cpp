#include "endless/endless_scene.h"
#include "ui/board_scenes.h"

namespace tisa::endless {

void BuildGameEndlessScene(engine::World& world) { BuildEndlessScene(world, ui::BuildRealBoard); }

}  // namespace tisa::endless
