#pragma once
// The block-slide stages' win pop-up in the story scene: after a block-slide stage's closing
// story, DLCEndPopUp makes it from its template and hands it to the story player in place of
// the story's own; DLCwinpopup gives the player its menu and answers the three buttons.

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/scene/prefab.h"

namespace tisa::story {

class StorySceneCtrl;
class DLCwinpopup;

class DLCEndPopUp : public engine::Component {
 public:
  engine::Prefab<DLCwinpopup> temp;        // the block-slide win pop-up
  engine::Ref<engine::GameObject> canvas;  // where it is made

  void Start() override;
};

class DLCwinpopup : public engine::Component {
 public:
  engine::Ref<StorySceneCtrl> storySceneCtrl;

  void Start() override;
  void RightButton();   // next stage, or the block-slide select after stage 9
  void MiddleButton();  // the story again
  void leftButton();    // the block-slide select
};

// The template of the block-slide win pop-up ("DLCWinPopup"): child 1 is the panel, whose
// child 3 is the menu of three buttons.
engine::Prefab<DLCwinpopup> DLCWinPopupPrefab();

}  // namespace tisa::story
