#pragma once
// The story player ("05.VideoTest"): shows the manager's cut scenes one line at a time - the
// pictures of the cut scene, the text box unrolling from the left, the line in the player's
// language with its voice and colour, and animation triggers on tagged objects. A click on
// the story moves it on; at the end it shows the stage's win pop-up (closing story) or opens
// the board, the chapter select or the main menu.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cut_scene.h"
#include "story/story_cursor.h"
#include "story/story_rules.h"

namespace tisa::story {

// The longest the first line waits for its page's pictures, seconds.
inline constexpr float kFirstPageWait = 1.0f;

class StorySceneCtrl : public engine::Component {
 public:
  StorySceneCtrl();

  engine::Ref<engine::Text> subTitleText;
  engine::Ref<engine::Image> subTitleBG;  // Filled: its fill fraction is the reveal
  std::vector<engine::Ref<engine::Image>> mainImage;  // picture slots named by their picture
  std::vector<game::CutScene> cutScenes;
  engine::Ref<engine::GameObject> soundManager;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;  // 2 win, 3 page turn
  engine::Ref<engine::GameObject> menus;
  engine::Ref<engine::Image> overlay;
  std::vector<std::string> chapterBG;  // overlay picture of each chapter, chapter 1 first
  std::string currentStage;
  int chapterNum = 0;
  engine::Ref<engine::PopupPanel> winPopup;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::AudioSource> voiceAudioSource;
  // Clips the line to the unrolled part of the box (its width follows the fill fraction).
  engine::Ref<engine::GameObject> revealMask;
  // The turned page corner shown once a line has fully unrolled.
  engine::Ref<engine::GameObject> lineComplete;

  // The index of the next line inside the current cut scene, and of the current cut scene.
  int subTitleCount() const { return static_cast<int>(cursor_.subTitleCount); }
  int mainImageCount() const { return static_cast<int>(cursor_.mainImageCount); }
  bool winShown() const { return winShown_; }

  void Start() override;
  void Update() override;

  void Btn_Click();
  void Btn_Skip();
  void Btn_NextStage();
  void Btn_Menu();
  void Btn_ReStart();
  void InfinityMode();
  void MenuActiveTrue();
  void JustActiveTrueMenu();

 private:
  engine::Routine FillAmountIn();
  void SetFill(float fill);
  std::string PicturePath(const std::string& slot) const;
  bool PrefetchPictures(std::optional<size_t> onlyScene = std::nullopt);
  engine::Routine OpenWhenFirstPageIsReady();
  void ShowPictures(size_t scene);
  void ShowLine(size_t scene, size_t line);
  void RunBehaviour(const std::string& behaviour);
  void ShowWinPopup();
  void PlaySource(size_t index);
  void Leave(const Route& route);
  RouteState State() const;

  StoryCursor cursor_;
  engine::RoutineHandle reveal_;
  bool winShown_ = false;
  bool opened_ = false;  // the first click has been made
  std::optional<size_t> shownScene_;  // the cut scene whose pictures show
};

}  // namespace tisa::story
