#include "engine/ui/raw_image.h"

#include "engine/core/rect_transform.h"
#include "engine/render/renderer.h"

namespace tisa::engine {

void RawImage::Render(RenderContext& ctx, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return;
  Color c = color * tint;
  c.a *= alpha;
  ctx.DrawQuad(texture, rt->localToWorld(), rt->rect(), c, false);
}

}  // namespace tisa::engine
