#pragma once
// Turns this frame's pointer events into calls on the components under the pointer:
// press, release, click (release on the object that took the press, without a drag), enter,
// exit, begin drag (once the pointer has moved past the drag threshold), drag, end drag.
// Interface elements in front are hit first, then 2D areas of the world, then interface
// elements behind the world.

#include <cstdint>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/ui/pointer_events.h"

namespace tisa::engine {

class World;
class GameObject;

class EventSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}

  // Distance in window pixels the pointer must move before a drag begins.
  float pixelDragThreshold = 10;
  // Window pixels per design pixel (the platform sets it when the window is scaled).
  float windowScale = 1;
  // Off: pointer events are ignored (for example while a scene is covered).
  bool enabled = true;

  void Process();
  // The object under a screen position (design pixels), or null.
  GameObject* RaycastAt(Vector2 screen) const;
  // The object now under the mouse pointer.
  GameObject* hovered() const;
  void Forget(GameObject* object);
  // The draw order of the frame just drawn: pointer hits reuse it (what the player clicks is
  // what was shown) until the tree changes shape, instead of collecting it for every event.
  void ShareDrawList(DrawList list, uint64_t treeVersion);

 private:
  struct PointerState {
    PointerEventData data;
    GameObject* hover = nullptr;
    GameObject* pressRaw = nullptr;
    GameObject* dragTarget = nullptr;
    bool pressed = false;
    bool eligibleForClick = false;
  };
  void OnDown(PointerState& s, Vector2 p);
  void OnMove(PointerState& s, Vector2 p);
  void OnUp(PointerState& s, Vector2 p, bool touch);
  void UpdateHover(PointerState& s, GameObject* now);

  const DrawList& HitList() const;

  World& world_;
  std::map<int, PointerState> pointers_;
  mutable DrawList hitList_;
  mutable uint64_t hitListVersion_ = 0;  // the tree version hitList_ belongs to; 0: none
};

}  // namespace tisa::engine
