#include "board/camera_resolution.h"

#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"

namespace tisa::board {
using namespace engine;

Rect ViewportFor(float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {0, 0, 1, 1};
  const float a = (screenWidth / screenHeight) / 1.7777778f;
  if (a < 1) return {0, (1 - a) / 2, 1, a};
  return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void CameraResolution::Start() {
  if (auto* camera = gameObject()->GetComponent<Camera>()) {
    // The platform letterboxes the 1920 x 1080 design canvas into any window, so the screen
    // this camera draws on is always 16:9: the viewport of the canvas, not of the window
    // (which would put bars inside the bars).
    camera->rect = ViewportFor(kDesignWidth, kDesignHeight);
    camera->backgroundColor = Color::Black();
  }
}

}  // namespace tisa::board
