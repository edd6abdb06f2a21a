#pragma once
// Fades a whole interface subtree and decides whether it takes presses.

#include "engine/core/component.h"

namespace tisa::engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace tisa::engine
