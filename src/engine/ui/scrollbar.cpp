#include "engine/ui/scrollbar.h"

#include "engine/ui/button.h"
#include "engine/render/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace tisa::engine {
namespace {

Vector2 ScreenToInterface(Vector2 screen) { return {screen.x - kDesignWidth / 2, screen.y - kDesignHeight / 2}; }

}  // namespace

RectTransform* Scrollbar::Area() const {
  if (handleRect && handleRect->parent()) return dynamic_cast<RectTransform*>(handleRect->parent());
  return dynamic_cast<RectTransform*>(transform());
}

void Scrollbar::SetValueWithoutNotify(float v) {
  value_ = v;
  UpdateHandle();
}

void Scrollbar::SetValue(float v) {
  if (v == value_) return;
  SetValueWithoutNotify(v);
  auto handlers = onValueChanged;
  for (auto& h : handlers)
    if (h) h(v);
}

void Scrollbar::SetSize(float s) {
  size_ = Clamp01(s);
  UpdateHandle();
}

void Scrollbar::UpdateHandle() {
  if (!handleRect) return;
  float lo = Clamp01(value_) * (1 - size_);
  float hi = lo + size_;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  if (reversed) {
    float l = 1 - hi;
    hi = 1 - lo;
    lo = l;
  }
  if (vertical()) handleRect->SetAnchors({0, lo}, {1, hi});
  else handleRect->SetAnchors({lo, 0}, {hi, 1});
  handleRect->SetSizeDelta({0, 0});
  handleRect->SetAnchoredPosition({0, 0});
}

float Scrollbar::Along(Vector2 screen) const {
  RectTransform* area = Area();
  if (!area) return 0;
  Vector2 ui = ScreenToInterface(screen);
  Vector2 local = area->InverseTransformPoint({ui.x, ui.y, 0}).xy();
  Rect r = area->rect();
  float f = vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  return reversed ? 1 - f : f;
}

bool Scrollbar::IsInteractable() const { return interactable && GroupsAllowInteraction(transform()); }

void Scrollbar::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  float at = Along(e.position);
  float lo = Clamp01(value_) * (1 - size_);
  if (at >= lo && at <= lo + size_) {
    grabOffset_ = at - lo;  // took hold of the handle itself
    return;
  }
  // A press on the bar beside the handle brings the handle's middle there.
  grabOffset_ = size_ / 2;
  float travel = 1 - size_;
  SetValue(travel > 0 ? Clamp01((at - grabOffset_) / travel) : 0);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  float travel = 1 - size_;
  SetValue(travel > 0 ? Clamp01((Along(e.position) - grabOffset_) / travel) : 0);
}

}  // namespace tisa::engine
