#pragma once
// An interface picture: a sprite (or a flat colour) stretched over its rectangle, optionally
// filled only part way from the left. (RawImage and RaycastCollider, included here for the
// code that expects them beside it, have headers of their own.)

#include "engine/ui/canvas.h"
#include "engine/render/sprite.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/raycast_collider.h"

namespace tisa::engine {

class Image : public Graphic {
 public:
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  enum class Type { Simple, Filled };
  SpritePtr sprite;   // null: a flat rectangle of `color`
  Type type = Type::Simple;
  float fillAmount = 1;  // Filled: the fraction shown, from the left
  bool preserveAspect = false;

  void SetSprite(std::string_view path) { sprite = Sprite::Load(path); }
  void Render(RenderContext& ctx, float alpha) override;
};

}  // namespace tisa::engine
