#pragma once
// The game's scenes by name, and where each one leads. Until a scene is built for real, it
// is a plain screen that shows its name and buttons to the scenes it leads to, so that the
// whole flow can be clicked through from "01.Title".

#include <string>
#include <vector>

namespace tisa::engine {
class SceneRegistry;
}

namespace tisa::app {

struct SceneEntry {
  std::string name;
  std::string what;                // what the scene is, for its placeholder
  std::vector<std::string> leadsTo;
};

const std::vector<SceneEntry>& SceneTable();
// Registers every scene of the table (as a placeholder unless a real builder is registered
// later) and the alias "TestScenePa" for "13.TestScenePa".
void RegisterScenes(engine::SceneRegistry& registry);

}  // namespace tisa::app
