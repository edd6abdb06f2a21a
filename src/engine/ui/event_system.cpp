#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/core/physics2d.h"
#include "engine/core/world.h"

namespace tisa::engine {
namespace {

// The first object from `o` up through its parents with a component of handler type H.
template <class H>
GameObject* HandlerObject(GameObject* o) {
  for (; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
    for (auto& c : o->components())
      if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
  return nullptr;
}

// Calls `call` on every enabled handler of type H on the object.
template <class H, class F>
void Execute(World& world, GameObject* o, F call) {
  if (!o || !world.IsAlive(o->id())) return;
  // Ids are read up front: a handler may destroy the object, or a component, at once.
  uint64_t objectId = o->id();
  std::vector<std::pair<uint64_t, Component*>> comps;
  for (Component* c : o->GetComponents<Component>()) comps.emplace_back(c->id(), c);
  for (auto [id, c] : comps) {
    if (!world.IsAlive(objectId)) return;
    if (!world.IsAlive(id) || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) call(*h);
  }
}

// Has the object, or one of its parents, a handler of any pointer event?
bool AnswersPointer(GameObject* o) {
  return HandlerObject<IPointerDownHandler>(o) || HandlerObject<IPointerUpHandler>(o) ||
         HandlerObject<IPointerClickHandler>(o) || HandlerObject<IPointerEnterHandler>(o) ||
         HandlerObject<IPointerExitHandler>(o) || HandlerObject<IBeginDragHandler>(o) || HandlerObject<IDragHandler>(o) ||
         HandlerObject<IScrollHandler>(o);
}

bool IsAncestorOrSelf(GameObject* a, GameObject* of) {
  for (Transform* t = of ? of->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == a) return true;
  return false;
}

}  // namespace

void EventSystem::ShareDrawList(DrawList list, uint64_t treeVersion) {
  hitList_ = std::move(list);
  hitListVersion_ = treeVersion;
}

const DrawList& EventSystem::HitList() const {
  if (hitListVersion_ != world_.treeVersion()) {
    hitList_ = CollectDrawList(world_);
    hitListVersion_ = world_.treeVersion();
  }
  return hitList_;
}

GameObject* EventSystem::RaycastAt(Vector2 screen) const {
  const DrawList& list = HitList();
  Vector3 world = ScreenToWorld(screen);
  // Canvases share the design canvas' space (origin at the centre).
  Vector2 ui{screen.x - kDesignWidth / 2, screen.y - kDesignHeight / 2};
  auto hitGraphic = [&](const DrawItem& item) {
    return item.graphic && item.blocksRaycasts && item.graphic->raycastTarget && (!item.clipped || item.clip.Contains(ui)) &&
           item.graphic->HitTest(ui);
  };
  Collider2D* area = world_.physics().OverlapPoint(world.xy());
  for (size_t i = list.items.size(); i > list.worldEnd; --i) {
    if (!hitGraphic(list.items[i - 1])) continue;
    GameObject* o = list.items[i - 1].graphic->gameObject();
    // An interface catch-all that answers no pointer event (a full-screen picture, a frame)
    // does not hide a 2D area under it: the area takes the press.
    if (area && !AnswersPointer(o)) return area->gameObject();
    return o;
  }
  if (area) return area->gameObject();
  for (size_t i = list.worldBegin; i > 0; --i)
    if (hitGraphic(list.items[i - 1])) return list.items[i - 1].graphic->gameObject();
  return nullptr;
}

GameObject* EventSystem::hovered() const {
  auto it = pointers_.find(-1);
  return it == pointers_.end() ? nullptr : it->second.hover;
}

void EventSystem::Process() {
  auto events = world_.input().pointerEvents();  // copy: handlers may inject more
  if (!enabled) return;
  for (const PointerEvent& e : events) {
    PointerState& s = pointers_[e.pointerId];
    s.data.pointerId = e.pointerId;
    switch (e.kind) {
      case PointerEvent::Kind::Down: OnDown(s, e.position); break;
      case PointerEvent::Kind::Move: OnMove(s, e.position); break;
      case PointerEvent::Kind::Up: OnUp(s, e.position, e.pointerId >= 0); break;
    }
  }
}

void EventSystem::UpdateHover(PointerState& s, GameObject* now) {
  if (now == s.hover) return;
  GameObject* old = s.hover;
  // Exit the objects that are no longer under the pointer, enter the new ones, walking up
  // each chain until the common ancestor.
  for (GameObject* o = old; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr) {
    if (now && IsAncestorOrSelf(o, now)) break;
    Execute<IPointerExitHandler>(world_, o, [&](auto& h) { h.OnPointerExit(s.data); });
  }
  s.hover = now;
  for (GameObject* o = now; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr) {
    if (old && IsAncestorOrSelf(o, old)) break;
    Execute<IPointerEnterHandler>(world_, o, [&](auto& h) { h.OnPointerEnter(s.data); });
  }
}

void EventSystem::OnDown(PointerState& s, Vector2 p) {
  GameObject* hit = RaycastAt(p);
  s.data.delta = p - s.data.position;
  s.data.position = p;
  s.data.pressPosition = p;
  s.data.pointerCurrentRaycast = hit;
  s.data.dragging = false;
  UpdateHover(s, hit);
  GameObject* down = HandlerObject<IPointerDownHandler>(hit);
  GameObject* click = HandlerObject<IPointerClickHandler>(hit);
  s.pressRaw = hit;
  s.data.pointerPress = down ? down : click;
  s.dragTarget = HandlerObject<IDragHandler>(hit);
  if (!s.dragTarget) s.dragTarget = HandlerObject<IBeginDragHandler>(hit);
  s.pressed = true;
  s.eligibleForClick = true;
  Execute<IPointerDownHandler>(world_, down, [&](auto& h) { h.OnPointerDown(s.data); });
}

void EventSystem::OnMove(PointerState& s, Vector2 p) {
  GameObject* hit = RaycastAt(p);
  s.data.delta = p - s.data.position;
  s.data.position = p;
  s.data.pointerCurrentRaycast = hit;
  bool touch = s.data.pointerId >= 0;
  if (!touch || s.pressed) UpdateHover(s, hit);
  if (!s.pressed || !s.dragTarget || !world_.IsAlive(s.dragTarget->id())) return;
  if (!s.data.dragging) {
    float moved = Vector2::Distance(p, s.data.pressPosition) * windowScale;
    if (moved < pixelDragThreshold) return;
    s.data.dragging = true;
    s.eligibleForClick = false;
    Execute<IBeginDragHandler>(world_, s.dragTarget, [&](auto& h) { h.OnBeginDrag(s.data); });
  }
  Execute<IDragHandler>(world_, s.dragTarget, [&](auto& h) { h.OnDrag(s.data); });
}

void EventSystem::OnUp(PointerState& s, Vector2 p, bool touch) {
  if (p.x != s.data.position.x || p.y != s.data.position.y) OnMove(s, p);
  GameObject* hit = RaycastAt(p);
  s.data.position = p;
  s.data.pointerCurrentRaycast = hit;
  GameObject* press = s.data.pointerPress;
  uint64_t hitId = hit ? hit->id() : 0, pressId = press ? press->id() : 0;
  Execute<IPointerUpHandler>(world_, press, [&](auto& h) { h.OnPointerUp(s.data); });
  // The release handler may have destroyed what was pressed or hit.
  if (hit && !world_.IsAlive(hitId)) hit = nullptr;
  if (press && !world_.IsAlive(pressId)) press = nullptr;
  GameObject* click = HandlerObject<IPointerClickHandler>(hit);
  if (s.eligibleForClick && press && click == press)
    Execute<IPointerClickHandler>(world_, click, [&](auto& h) { h.OnPointerClick(s.data); });
  if (s.data.dragging && s.dragTarget)
    Execute<IEndDragHandler>(world_, s.dragTarget, [&](auto& h) { h.OnEndDrag(s.data); });
  s.pressed = false;
  s.eligibleForClick = false;
  s.data.dragging = false;
  s.data.pointerPress = nullptr;
  s.dragTarget = nullptr;
  if (touch) UpdateHover(s, nullptr);  // a lifted finger hovers nothing
}

void EventSystem::Forget(GameObject* object) {
  for (auto& [id, s] : pointers_) {
    if (s.hover == object) s.hover = nullptr;
    if (s.pressRaw == object) s.pressRaw = nullptr;
    if (s.dragTarget == object) s.dragTarget = nullptr;
    if (s.data.pointerPress == object) s.data.pointerPress = nullptr;
    if (s.data.pointerCurrentRaycast == object) s.data.pointerCurrentRaycast = nullptr;
  }
}

}  // namespace tisa::engine
