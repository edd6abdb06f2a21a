#pragma once
// A scroll bar: a handle that slides along the bar's rectangle. `value` 0..1 says where the
// handle is (0 at the start of `direction`, 1 at the end), `size` 0..1 how much of the bar the
// handle covers. Dragging the handle or pressing on the bar moves the value; changes are
// told to `onValueChanged`. A value written from code is kept as written (a stepping key
// routine may run a little past 0 or 1); the handle and any scroll view use it clamped.
//
//   Scrollbar* bar = barObject->AddComponent<Scrollbar>();
//   bar->handleRect = handleObject's RectTransform (a child of the bar);

#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace tisa::engine {

class RectTransform;

class Scrollbar : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  // The sliding handle, a child of the bar (or of a sliding area inside it).
  Ref<RectTransform> handleRect;
  // Pointer control of the bar (code can always set the value); CanvasGroups above count too.
  bool interactable = true;
  std::vector<std::function<void(float)>> onValueChanged;

  // The value as last written (the handle shows it clamped to 0..1).
  float value() const { return value_; }
  // Sets the value and tells the handlers when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // Fraction of the bar the handle covers.
  float size() const { return size_; }
  // Fraction of the bar the handle covers (clamped to 0..1).
  void SetSize(float s);
  // Pointer control allowed: the flag and the canvas groups above.
  bool IsInteractable() const;
  // Runs along y (bottom-to-top or top-to-bottom)?
  bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }

  void Start() override { UpdateHandle(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void UpdateHandle();
  // Position along the bar of a screen point: 0 at the start of `direction`, 1 at its end.
  float Along(Vector2 screen) const;
  RectTransform* Area() const;
  float value_ = 0;
  float size_ = 0.2f;
  float grabOffset_ = 0;  // where on the handle the drag took hold, in bar fractions
};

}  // namespace tisa::engine
