#pragma once
// A plain screen for a scene that is not built yet: its name, what it will be, and one
// button for each scene it leads to.

#include "app/scene_table.h"
#include "engine/component.h"
#include "engine/pointer_events.h"

namespace tisa::engine {
class World;
}

namespace tisa::app {

// Opens a scene when clicked.
class SceneLink : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::string target;
  void OnPointerClick(engine::PointerEventData& e) override;
};

void BuildPlaceholderScene(engine::World& world, const SceneEntry& entry);

}  // namespace tisa::app
