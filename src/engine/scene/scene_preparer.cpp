#include "engine/scene/scene_preparer.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_registry.h"

namespace tisa::engine {
namespace {

const Camera* SceneCamera(const World& world) {
  for (GameObject* o : world.FindGameObjectsWithTag("MainCamera"))
    if (auto* c = o->GetComponent<Camera>()) return c;
  return world.FindObjectOfType<Camera>();
}

}  // namespace

World::ScenePreparer MakeScenePreparer(const SceneRegistry& registry, Renderer& renderer) {
  return [&registry, &renderer](const std::string& name) -> std::function<float()> {
    auto wanted = std::make_shared<std::vector<RenderContext::Wanted>>();
    {
      World scratch;  // current while it exists, so the builder's own lookups land in it
      scratch.SuspendLifecycle();  // never resumed: nothing in it wakes
      registry.Build(name, scratch);
      *wanted = renderer.Prepare(scratch, SceneCamera(scratch));
    }
    Log("preparing scene " + name + ": " + std::to_string(wanted->size()) + " pictures");
    return [&renderer, wanted] {
      if (wanted->empty()) return 1.0f;
      return float(renderer.ReadyCount(*wanted)) / float(wanted->size());
    };
  };
}

}  // namespace tisa::engine
