#pragma once
// The control pop-up, offered from the pause pop-up: three scheme buttons, each with a check
// image marking the scheme in force. A choice sets Manager.testInput and the setting
// "Control"; the board builds its rooms' input by the scheme, so it holds from the next board
// on (a restart or the next stage).

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace tisa::ui {

class ControlPopup : public engine::Component {
 public:
  engine::Ref<engine::Button> click;
  engine::Ref<engine::GameObject> clickCheck;
  engine::Ref<engine::Button> auto_;  // "auto" in the game's own naming
  engine::Ref<engine::GameObject> autoCheck;
  engine::Ref<engine::Button> drag;
  engine::Ref<engine::GameObject> dragCheck;

  void ClickAndClick();
  void AutoAndClick();
  void Drag();
  // Shows only the check of the scheme in force (1 auto, 2 click, 3 drag; other values: no change).
  void UpdateCheckImage();

  void Start() override;
  void OnEnable() override { UpdateCheckImage(); }

 private:
  void Choose(int scheme, bool clickOn, bool autoOn, bool dragOn);
};

}  // namespace tisa::ui
