#pragma once
// Where an interface rectangle sits in its parent. A scene builder says `Box::At(0, 380,
// 1600, 110)` instead of setting anchors, pivot, position and size one by one. Positions are
// design pixels, y up, from the anchor point of the parent's rectangle.
//
//   Box::At(0, 380, 1600, 110)                 centred on the parent's centre, moved up 380
//   Box::Anchored({1, 1}, {-40, -40}, {96, 96}) hung from the top-right corner
//   Box::Fill(40)                              the parent's whole rectangle, 40 px inside

#include "engine/core/math.h"

namespace tisa::engine {

class RectTransform;

struct Box {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{};      // from the anchor point (or, stretched, offset of the centre)
  Vector2 size{100, 100};  // stretched boxes: added to the stretched size (negative insets)

  // Centred on the parent's centre, moved by (x, y), w x h.
  static Box At(float x, float y, float w, float h) { return Box{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h}}; }
  // Anchored at one point of the parent ({0, 0} bottom-left, {1, 1} top-right); the pivot
  // defaults to the same point, so a box hung from a corner stays inside the parent.
  static Box Anchored(Vector2 anchor, Vector2 position, Vector2 size) { return Box{anchor, anchor, anchor, position, size}; }
  static Box Anchored(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    return Box{anchor, anchor, pivot, position, size};
  }
  // The parent's whole rectangle, `inset` pixels inside on every side.
  static Box Fill(float inset = 0) { return Box{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

  void ApplyTo(RectTransform* rect) const;
};

}  // namespace tisa::engine
