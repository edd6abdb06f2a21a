#include "engine/ui/image.h"

#include "engine/core/rect_transform.h"
#include "engine/render/renderer.h"

namespace tisa::engine {

void Image::Render(RenderContext& ctx, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color c = color * tint;
  c.a *= alpha;
  float fill = type == Type::Filled ? Clamp01(fillAmount) : 1;
  if (preserveAspect && sprite && sprite->size().y > 0) {
    float aspect = sprite->size().x / sprite->size().y;
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) / 2;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) / 2;
      r.height = h;
    }
  }
  Matrix m = rt->localToWorld();
  if (sprite) {
    ctx.DrawSprite(*sprite, m, r, c, false, false, false, fill);
  } else {
    r.width *= fill;
    ctx.DrawQuad(nullptr, m, r, c, false);
  }
}

}  // namespace tisa::engine
