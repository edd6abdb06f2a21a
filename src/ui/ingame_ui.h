#pragma once
// The screen furniture of a board stage: the count of moves left before the next star is
// lost (digit pictures), the three stars, the win, lose and pause pop-ups (Escape), the
// speed button with the little runner and her joke, restart, next stage and back to the
// chapter list. It installs the manager's pop-up actions and talks to the board only through
// its BoardPort.
//
// Moves are counted by the manager (CalculateCount); the interface follows Manager.moveCount
// every frame and runs CountDown once for each new move, so the board never needs to know
// the interface.

#include <string>
#include <vector>

#include "board/board_port.h"
#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/text.h"

namespace tisa::ui {

class IngameUI : public engine::Component {
 public:
  IngameUI();

  // --- fields, in the game's order ---
  engine::Ref<engine::Image> pauseBG;
  engine::Ref<engine::PopupPanel> pausePopup;
  // The board backgrounds by entry: story chapter c at c - 1, bonus chapter b at 9 + b - 1.
  std::vector<std::string> backgrounds;
  std::string getStringCount;
  int getFigures = 0;
  std::vector<std::string> numberSprites;  // 0..9 the digits, 10 the no-move picture
  engine::Ref<engine::Image> hundred, ten, unit;
  engine::Ref<engine::Animator> star3, star2;
  engine::Ref<engine::PopupPanel> winPopup, losePopup;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::GameObject> menus;
  engine::Ref<engine::GameObject> soundManager;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  board::BoardPort* board = nullptr;  // the scene's board; lives as long as the scene
  std::vector<std::string> SpeedSprites;
  engine::Ref<engine::Image> SpeedImgTarget;
  engine::Ref<engine::Animator> tisaAim;
  int iLoveGame = 0;
  engine::Ref<engine::GameObject> objSpeech;
  engine::Ref<engine::LocalizedText> txtSpeech;
  bool dlcScene = false;

  // --- our additions ---
  engine::Ref<engine::LocalizedText> loseBody;   // lose pop-up text (restart or stage list)
  engine::Ref<engine::Text> winHints;            // "Hints used: n" in the win pop-up
  engine::Ref<engine::LocalizedText> nextCaption;  // the next button's caption (endless on stage 0)
  engine::Ref<engine::GameObject> pauseShade;    // takes presses under the pause pop-up
  engine::Ref<engine::PopupPanel> controlPopup;  // the control scheme pop-up, from the pause pop-up
  int hintsUsed = 0;
  // The whole interface fades in once the board is at rest (its loading cover has gone), or
  // after 2 s at the latest; until then it takes no presses.
  engine::Ref<engine::CanvasGroup> group;

  // --- called by other parts ---
  void CountDown();
  void SetScore();
  void WinPopupAction();
  void WinPopupActionOneStar();
  void LosePopupAction();
  void LosePopupAction2();

  // --- buttons ---
  void Btn_NextStage();
  void Btn_ReStart();
  void Btn_SelectChapter();
  void Btn_SpeedToggle();
  void Btn_Pause();      // the pause button and Escape: open or close the pause pop-up
  void Btn_Resume();
  void Btn_Controls();   // opens the control pop-up over the pause pop-up
  void ILoveGame();
  void MenuActiveTrue();

  void LoadTestSceneKO();
  void JustActiveTrueMenu();
  engine::Routine InfinityMode();

  // True while the pause pop-up is open (the endless bar stops draining).
  bool paused() const;
  // A win or lose pop-up is showing: the stage is over.
  bool ended() const { return ended_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ChckChapter();
  void SetAction();
  void ApplySpeedSetting();
  void ApplyStoredResolution();
  void PlaySound(int index);
  void SetPause(bool open);
  void RefreshInput();

  void FadeIn();
  int seenMoves_ = 0;
  bool shown_ = false;
  double startedAt_ = 0;
  bool ended_ = false;
  bool leaving_ = false;  // the endless mode is on its way
};

}  // namespace tisa::ui
