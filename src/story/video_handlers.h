#pragma once
// What happens when a video ends: the prologue's pop-up closes, the epilogue's leads to the
// main menu and its credits, and the title's opening leads to the main menu (also on Skip).

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/video_player.h"
#include "engine/ui/popup_panel.h"

namespace tisa::story {

class ForPrologue : public engine::Component {
 public:
  engine::Ref<engine::VideoPlayer> vid;  // null: the player on this object
  engine::Ref<engine::PopupPanel> prologue;
  engine::Ref<engine::GameObject> subtitle;

  void Start() override;
  virtual void OnVideoEnd();

 protected:
  // Subscribes `OnVideoEnd` to the end of `vid` (once).
  void Subscribe();
  bool subscribed_ = false;
};

class ForEpilogue : public ForPrologue {
 public:
  engine::Ref<engine::PopupPanel>& epilogue = prologue;
  void OnVideoEnd() override;
};

class Title : public engine::Component {
 public:
  Title();
  engine::Ref<engine::VideoPlayer> openingVideo;
  engine::Ref<engine::GameObject> opening;
  // The scene's music, stopped while the opening plays its own sound.
  engine::Ref<engine::GameObject> music;

  void Start() override;
  void Btn_SkipOpening();
  void ActiveOpening();
};

}  // namespace tisa::story
