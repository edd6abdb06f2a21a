#include "engine/ui/check_image.h"

namespace tisa::engine {

void CheckImage::Render(RenderContext& ctx, float alpha) {
  if (checked_) Image::Render(ctx, alpha);
}

bool CheckImage::HitTest(Vector2 worldPoint) const { return checked_ && Image::HitTest(worldPoint); }

}  // namespace tisa::engine
