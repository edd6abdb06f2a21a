#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging and by the mouse
// wheel (while the pointer is over the view), always kept inside the view: content larger
// than the view never shows a gap at its edges; content smaller than the view sits at its
// upper-left. The position is read and written as fractions 0..1 per axis (x: 0 left edge
// shown, 1 right edge; y: 0 bottom edge shown, 1 top edge), and scroll bars follow it both
// ways: moving the content moves their values, and a value written to a bar moves the
// content (clamped to 0..1).
//
//   ScrollRect* view = viewObject->AddComponent<ScrollRect>();
//   view->content = contentObject's RectTransform (a child of the view);
//   view->horizontal = false;
//   view->verticalScrollbar = bar;

#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace tisa::engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  Ref<RectTransform> content;
  // The visible window; null: this object's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  // Design pixels moved per wheel notch.
  float scrollSensitivity = 40;
  // Keep gliding after a drag, slowing by `decelerationRate` per second.
  bool inertia = true;
  float decelerationRate = 0.135f;
  // Told the normalized position whenever it changes (checked once a frame).
  std::vector<std::function<void(Vector2)>> onValueChanged;

  // Where the view is, per axis (see above).
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  // Moves the content to a fraction (clamped to 0..1) of its hidden length.
  void SetNormalizedPosition(Vector2 p);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  // Stops any gliding.
  void StopMovement() { velocity_ = {}; }
  // Gliding speed (view units per second) and whether a drag is under way.
  Vector2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  void Update() override;
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  // A wheel turn: positive scrolls towards the top (or the left), negative towards the end.
  void OnScroll(float amount) override;

 private:
  struct AxisSync {
    bool known = false;
    float barSeen = 0;
    float contentSeen = 0;
  };
  RectTransform* View() const;
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  Vector2 ViewPoint(Vector2 screen) const;
  void MoveContent(Vector2 viewDelta);
  // Keeps the content inside the view; returns the correction applied (view units).
  Vector2 Clamp();
  void SetAxis(int axis, float fraction);
  float Axis(int axis) const;
  void SyncBar(int axis, Scrollbar* bar);
  bool PointerOver() const;

  bool dragging_ = false;
  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  Vector2 dragMoved_;
  Vector2 velocity_;
  AxisSync sync_[2];
  Vector2 reported_{-1, -1};
};

}  // namespace tisa::engine
