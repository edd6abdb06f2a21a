#pragma once
// The camera that shows world objects: an orthographic view of the 1920 x 1080 design canvas
// centred on its object's position. Screen positions are design pixels from the bottom-left;
// viewport positions are fractions of the screen.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tisa::engine {

constexpr float kDesignWidth = 1920;
constexpr float kDesignHeight = 1080;

class Camera : public Component {
 public:
  Color backgroundColor = Color::Black();
  float orthographicSize = kDesignHeight / 2;  // half the visible height in world units
  // Where the camera draws on the design canvas, in fractions of it (x, y from the
  // bottom-left, width, height). The picture keeps its shape: its height fills the rect.
  Rect rect{0, 0, 1, 1};

  // The first active camera tagged "MainCamera", else the first active camera, else null.
  static Camera* main();

  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector2 viewport) const;
  float unitsPerPixel() const { return orthographicSize * 2 / (kDesignHeight * (rect.height > 0 ? rect.height : 1)); }
  // The rect's centre on the design canvas (design pixels).
  Vector2 viewportCentre() const { return {(rect.x + rect.width / 2) * kDesignWidth, (rect.y + rect.height / 2) * kDesignHeight}; }
};

// Screen to world for the main camera, or for the design canvas when there is none.
Vector3 ScreenToWorld(Vector2 screen);
Vector2 WorldToScreen(Vector3 world);

}  // namespace tisa::engine
