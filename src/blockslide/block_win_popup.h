#pragma once
// The one-star win of the block-slide board: installed as the manager's win action when
// the board starts; it shows the pop-up with one star and removes itself after one use.
// Its buttons: next stage (back to the chapter select after a chapter's ninth stage),
// play again, chapter select.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/ui/popup_panel.h"

namespace tisa::blockslide {

class BlockWinPopup : public engine::Component {
 public:
  engine::Ref<engine::PopupPanel> winPopup;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::AudioSource> sound4, sound6;

  void Start() override;
  void OneStarWin();
  bool shown() const { return shown_; }

  void Btn_NextStage();
  void Btn_ReStart();
  void Btn_SelectChapter();

 private:
  bool shown_ = false;
};

}  // namespace tisa::blockslide
