#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tisa::engine {

Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  World& w = World::Current();
  // The search walks every object; its answer holds until the tree changes shape.
  static const World* cachedWorld = nullptr;
  static uint64_t cachedVersion = 0;
  static Ref<Camera> cached;
  if (cachedWorld == &w && cachedVersion == w.treeVersion()) return cached.get();
  Camera* found = nullptr;
  for (GameObject* o : w.FindGameObjectsWithTag("MainCamera"))
    if (auto* c = o->GetComponent<Camera>(); c && c->enabled()) {
      found = c;
      break;
    }
  if (!found) found = w.FindObjectOfType<Camera>();
  cachedWorld = &w;
  cachedVersion = w.treeVersion();
  cached = found;
  return found;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 c = transform()->position();
  float k = unitsPerPixel();
  Vector2 o = viewportCentre();
  return {c.x + (screen.x - o.x) * k, c.y + (screen.y - o.y) * k, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = transform()->position();
  float k = unitsPerPixel();
  Vector2 o = viewportCentre();
  return {(world.x - c.x) / k + o.x, (world.y - c.y) / k + o.y};
}

Vector3 Camera::ViewportToWorldPoint(Vector2 v) const {
  return ScreenToWorldPoint({v.x * kDesignWidth, v.y * kDesignHeight});
}

Vector3 ScreenToWorld(Vector2 screen) {
  if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen);
  return {screen.x - kDesignWidth / 2, screen.y - kDesignHeight / 2, 0};
}

Vector2 WorldToScreen(Vector3 world) {
  if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world);
  return {world.x + kDesignWidth / 2, world.y + kDesignHeight / 2};
}

}  // namespace tisa::engine
