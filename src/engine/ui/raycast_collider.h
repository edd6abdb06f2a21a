#pragma once
// An interface element that draws nothing and only takes pointer events (a full-screen
// shade's catch-all, a hit area larger than its picture).

#include "engine/ui/graphic.h"

namespace tisa::engine {

class RaycastCollider : public Graphic {
 public:
  RaycastCollider() { color = Color::Clear(); }
};

}  // namespace tisa::engine
