#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/core/world.h"

namespace tisa::engine {
namespace {

// Bounding box of `rt`'s rectangle in the local space of `space`.
Rect BoundsIn(const RectTransform* rt, const Transform* space) {
  Rect r = rt->rect();
  Matrix toWorld = rt->localToWorld();
  Matrix toSpace = space->localToWorld().Inverse();
  Vector3 corners[4] = {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vector3 c : corners) {
    Vector3 p = toSpace.MultiplyPoint(toWorld.MultiplyPoint(c));
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform()); }

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = View();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* v = View();
  return content && v ? BoundsIn(content, v) : Rect{};
}

Vector2 ScrollRect::ViewPoint(Vector2 screen) const {
  Vector3 ui{screen.x - kDesignWidth / 2, screen.y - kDesignHeight / 2, 0};
  return View()->InverseTransformPoint(ui).xy();
}

float ScrollRect::Axis(int axis) const {
  if (!content || !View()) return 0;
  Rect view = ViewBounds(), box = ContentBounds();
  float hidden = Get(box.size(), axis) - Get(view.size(), axis);
  if (hidden <= 0.001f) return axis == 0 ? 0.0f : 1.0f;  // nothing to scroll: the start is shown
  return (Get(view.min(), axis) - Get(box.min(), axis)) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return Axis(0); }
float ScrollRect::verticalNormalizedPosition() const { return Axis(1); }

void ScrollRect::MoveContent(Vector2 viewDelta) {
  if (!content || (viewDelta.x == 0 && viewDelta.y == 0)) return;
  RectTransform* v = View();
  Vector3 a = v->TransformPoint({0, 0, 0}), b = v->TransformPoint({viewDelta.x, viewDelta.y, 0});
  if (Transform* p = content->parent()) {
    a = p->InverseTransformPoint(a);
    b = p->InverseTransformPoint(b);
  }
  Vector3 d = b - a;
  content->SetAnchoredPosition(content->anchoredPosition() + d.xy());
}

void ScrollRect::SetAxis(int axis, float fraction) {
  if (!content || !View()) return;
  Rect view = ViewBounds(), box = ContentBounds();
  float hidden = Get(box.size(), axis) - Get(view.size(), axis);
  float wantMin;
  if (hidden > 0) wantMin = Get(view.min(), axis) - Clamp01(fraction) * hidden;
  else wantMin = axis == 0 ? view.x : view.y + view.height - box.height;  // pinned to the upper-left
  Vector2 delta;
  Set(delta, axis, wantMin - Get(box.min(), axis));
  MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetAxis(0, p.x);
  SetAxis(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }

Vector2 ScrollRect::Clamp() {
  if (!content || !View()) return {};
  Rect view = ViewBounds(), box = ContentBounds();
  Vector2 fix;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float hidden = Get(box.size(), axis) - Get(view.size(), axis);
    float min = Get(box.min(), axis), viewMin = Get(view.min(), axis);
    float want;
    if (hidden > 0) want = std::clamp(min, viewMin - hidden, viewMin);
    else want = axis == 0 ? view.x : view.y + view.height - box.height;
    Set(fix, axis, want - min);
  }
  MoveContent(fix);
  return fix;
}

bool ScrollRect::PointerOver() const {
  World& world = gameObject()->world();
  GameObject* hit = world.eventSystem().RaycastAt(world.input().mousePosition());
  return hit && (hit == gameObject() || hit->transform()->IsChildOf(transform()));
}

void ScrollRect::OnScroll(float amount) {
  if (!content) return;
  StopMovement();
  Vector2 delta;
  if (vertical) delta.y = -amount * scrollSensitivity;
  else if (horizontal) delta.x = amount * scrollSensitivity;
  MoveContent(delta);
  Clamp();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  StopMovement();
  dragging_ = true;
  // Follow the pointer from where it went down, not from where the drag was recognised.
  dragStartPointer_ = ViewPoint(e.pressPosition);
  dragStartContent_ = ContentBounds().min();
  dragMoved_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vector2 moved = ViewPoint(e.position) - dragStartPointer_;
  Vector2 want = dragStartContent_ + moved;
  Vector2 now = ContentBounds().min();
  Vector2 delta{horizontal ? want.x - now.x : 0, vertical ? want.y - now.y : 0};
  MoveContent(delta);
  dragMoved_ = dragMoved_ + delta + Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
  World& world = gameObject()->world();
  float wheel = world.input().scrollDelta();
  if (wheel != 0 && PointerOver()) OnScroll(wheel);
  if (dragging_ || !inertia || !content) return;
  float dt = world.time().unscaledDeltaTime;
  if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) {
    velocity_ = {};
    return;
  }
  MoveContent(velocity_ * dt);
  Vector2 fix = Clamp();
  if (fix.x != 0) velocity_.x = 0;  // stopped by an edge
  if (fix.y != 0) velocity_.y = 0;
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

void ScrollRect::SyncBar(int axis, Scrollbar* bar) {
  AxisSync& s = sync_[axis];
  if (!bar) {
    s.known = false;
    return;
  }
  Rect view = ViewBounds(), box = ContentBounds();
  float length = Get(box.size(), axis);
  bar->SetSize(length > 0 ? Clamp01(Get(view.size(), axis) / length) : 1);
  if (s.known && bar->value() != s.barSeen) {
    // The bar was moved (by a drag or by code): the content follows.
    SetAxis(axis, bar->value());
    s.barSeen = bar->value();
    s.contentSeen = Axis(axis);
    return;
  }
  float now = Axis(axis);
  if (!s.known || std::abs(now - s.contentSeen) > 1e-4f) {
    // The content moved: the bar follows. An unchanged content leaves the bar's value as
    // it was written, even slightly past 0 or 1.
    if (s.known) bar->SetValue(now);
    else bar->SetValueWithoutNotify(now);
    s.known = true;
    s.barSeen = bar->value();
    s.contentSeen = now;
  }
}

void ScrollRect::LateUpdate() {
  float dt = gameObject()->world().time().unscaledDeltaTime;
  if (dragging_ && dt > 0) velocity_ = dragMoved_ / dt;
  dragMoved_ = {};
  SyncBar(0, horizontalScrollbar);
  SyncBar(1, verticalScrollbar);
  Vector2 p = normalizedPosition();
  if (!(p == reported_)) {
    bool first = reported_.x < 0;
    reported_ = p;
    if (!first) {
      auto handlers = onValueChanged;
      for (auto& h : handlers)
        if (h) h(p);
    }
  }
}

}  // namespace tisa::engine
