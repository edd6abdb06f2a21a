#pragma once
// The choice of control scheme: the three buttons with their check marks, the base of the
// first-run pop-up (FirstControlSelect) and the control pop-up (ControlPopup).

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::engine {
class Button;
class Image;
class PopupPanel;
struct Parent;
}  // namespace tisa::engine

namespace tisa::board {

class ControlChoice : public engine::Component {
 public:
  engine::Ref<engine::PopupPanel> panel;  // the pop-up these buttons sit on
  engine::Ref<engine::Button> click;
  engine::Ref<engine::Image> clickCheck;
  engine::Ref<engine::Button> autoButton;  // `auto` in the rules; a keyword here
  engine::Ref<engine::Image> autoCheck;
  engine::Ref<engine::Button> drag;
  engine::Ref<engine::Image> dragCheck;

  void Start() override;
  void ClickAndClick();
  void AutoAndClick();
  void Drag();
  // Shows only the check of the scheme in force (Manager.testInput).
  void UpdateCheckImage();

 private:
  void Choose(int scheme, bool clickOn, bool autoOn, bool dragOn);
};

// Builds the choice panel (hidden) under an interface parent; the component sits on an
// always-active holder so that FirstControlSelect wakes with the scene.
template <class T>
T* BuildControlChoice(engine::Parent parent, const char* name);

}  // namespace tisa::board
