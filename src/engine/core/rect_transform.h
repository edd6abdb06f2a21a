#pragma once
// The rectangle of an interface object: anchors (fractions of the parent's rectangle), a
// pivot (fraction of its own), a position of the pivot relative to the anchors, and a size
// added to the anchors' span. Local position and anchored position stay in step, so code
// that moves an interface object by its transform keeps working.

#include "engine/core/transform.h"

namespace tisa::engine {

class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }

  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetAnchoredPosition(Vector2 p);
  void SetSizeDelta(Vector2 s);
  // Sets the size whatever the anchors (adjusts sizeDelta).
  void SetSize(Vector2 size);
  // Stretch to the parent with margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // The lower-left and upper-right corners relative to the lower-left and upper-right
  // anchors. Setting one corner moves only that corner (the size changes, the other corner
  // stays).
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Anchors and pivot at one point of the parent (for example {0.5, 1} top centre).
  void Anchor(Vector2 point, Vector2 position = {}, Vector2 size = {100, 100});

  // The rectangle in local space (its pivot at the origin).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Bounding box of the rectangle in world space.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vector2 p) const;

  void SetLocalPosition(Vector3 p) override;
  // Places the object from its anchors in the parent's current rectangle.
  void ApplyLayout();

 protected:
  void OnParentChanged() override { anchoredPosition_ = localPosition().xy() - AnchorReference(); }

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

}  // namespace tisa::engine
