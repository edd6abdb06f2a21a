#pragma once
// Interface pictures: an Image shows a sprite (or a flat colour) stretched over its
// rectangle, optionally filled only part way from the left; a RawImage shows a texture made
// elsewhere (video frames); a RaycastCollider draws nothing and only takes pointer events.

#include <SDL.h>

#include "engine/ui/canvas.h"
#include "engine/render/sprite.h"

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

class RawImage : public Graphic {
 public:
  SDL_Texture* texture = nullptr;  // not owned
  void Render(RenderContext& ctx, float alpha) override;
};

class RaycastCollider : public Graphic {
 public:
  RaycastCollider() { color = Color::Clear(); }
};

}  // namespace tisa::engine
