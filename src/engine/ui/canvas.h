#pragma once
// Interface roots and the base of everything an interface draws.
//
// A Canvas is the root of an interface tree. Canvases with a negative sorting order are drawn
// behind the world sprites, the others in front, in order; inside a canvas, elements are
// drawn in tree order. A CanvasGroup fades and blocks a whole subtree.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tisa::engine {

class RenderContext;
class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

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
