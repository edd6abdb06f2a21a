#pragma once
// Draws a picture in the world, centred on its object, at its natural size times the
// object's scale; colour (with alpha) tints it; flips mirror it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace tisa::engine {

class SpriteRenderer : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  // Draw at this size instead of the picture's own (zero: the picture's size).
  Vector2 size;

  // Loads and shows a picture by resource path.
  void SetSprite(std::string_view path) { sprite = Sprite::Load(path); }
  Vector2 DrawSize() const { return size.x > 0 ? size : (sprite ? sprite->size() : Vector2{}); }
};

}  // namespace tisa::engine
