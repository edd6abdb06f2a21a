#pragma once
// The camera's fixed 16:9 picture: black bars above and below on taller screens, left and
// right on wider ones.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tisa::board {

// The viewport (fractions of the screen) that keeps 16:9 on a screen of this size.
engine::Rect ViewportFor(float screenWidth, float screenHeight);

class CameraResolution : public engine::Component {
 public:
  void Start() override;
};

}  // namespace tisa::board
