#pragma once
// A plain screen for a scene that is not built yet: its name, what it will be, and one
// button for each scene it leads to.

#include "app/scene_table.h"

namespace tisa::engine {
class World;
}

namespace tisa::app {

void BuildPlaceholderScene(engine::World& world, const SceneEntry& entry);

}  // namespace tisa::app
