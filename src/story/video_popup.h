#pragma once
// The prologue and epilogue pop-ups the story chapter select opens: the video over a dark
// shade, its subtitles in the player's language under it, and a skip button. Built hidden;
// Open() shows the pop-up and plays the video from its start with its subtitles.
//
//   story::VideoPopup* prologue = story::OpenVideoPopup(canvas, "prologue");
//   prologue->onOpened = [...] { soundManager->Btn_PrologueOpen(); };
//   MakeButton(page, "Btn_Prologue", box, picture, [p = Ref(prologue)] { if (p) p->Open(); });

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/video_player.h"
#include "engine/scene/prefab.h"
#include "engine/ui/popup_panel.h"
#include "story/subtitle_displayer.h"
#include "story/video_handlers.h"

namespace tisa::story {

class VideoPopup : public engine::Component {
 public:
  std::string movie;  // "prologue" or "epilogue"
  engine::Ref<engine::PopupPanel> panel;
  engine::Ref<engine::VideoPlayer> player;
  engine::Ref<SubtitleDisplayer> displayer;
  engine::Ref<engine::GameObject> subtitleLayer;
  // The menus' music hooks (SoundManager.Btn_PrologueOpen / Btn_PrologueClose): run when
  // the pop-up opens, and when it closes (skip or the video's end).
  std::function<void()> onOpened;
  std::function<void()> onClosed;

  void Open();
  // The skip button: stops the video and its subtitles and closes the pop-up.
  void Close();
  // Called by the video's end (after ForPrologue / ForEpilogue have done their part).
  void Ended();

 private:
  bool open_ = false;
};

// The pop-up of `movie` as a template; its root is named "ProloguePopup" / "EpiloguePopup".
engine::Prefab<VideoPopup> VideoPopupPrefab(std::string movie);
// Builds the pop-up of `movie` under `parent`, hidden; returns its root component.
VideoPopup* OpenVideoPopup(engine::Parent parent, std::string_view movie);

}  // namespace tisa::story
