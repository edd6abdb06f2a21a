#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace tisa::engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::HitTest(Vector2 worldPoint) const {
  auto* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(worldPoint);
}

}  // namespace tisa::engine
