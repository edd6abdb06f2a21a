#pragma once
// The base of everything an interface draws: a colour, a tint and whether it takes presses.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tisa::engine {

class RenderContext;
class RectTransform;

// An interface element that draws into its rectangle and can receive pointer events.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Multiplied into `color` when drawn; buttons tint their picture here so that game code
  // reading or writing `color` never sees the hover and press shades.
  Color tint = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // Draws the element; `alpha` is the product of the CanvasGroups above it.
  virtual void Render(RenderContext& /*ctx*/, float /*alpha*/) {}
  // Does the world point hit this element? (Its rectangle by default.)
  virtual bool HitTest(Vector2 worldPoint) const;
};

}  // namespace tisa::engine
