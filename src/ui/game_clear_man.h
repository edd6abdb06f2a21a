#pragma once
// A tester's shortcut that clears the running stage: in Manual mode each press of Space
// calls Manager.ClearGame(); in Auto mode it clears once when `countDown` runs out, then
// turns Manual. The interface builds it only when the game runs with --tester.

#include "engine/core/component.h"

namespace tisa::ui {

class GameClearMan : public engine::Component {
 public:
  enum class Mode { Auto = 0, Manual = 1 };
  Mode mode = Mode::Manual;
  float countDown = 1;

  void Update() override;
};

}  // namespace tisa::ui
