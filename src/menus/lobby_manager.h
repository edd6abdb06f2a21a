#pragma once
// The three chapter selects ("04.SelectChapter", "10.SelectBonus", "09.DLCSelectChapter"):
// which chapters and stages are open from the saved record, the scroll to the player's
// chapter, the stage pop-ups, the star counter, the chapter stories, the keys (Escape, A/D
// and the arrows), the ink under the pointer and the testers' shortcut.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "game/user_data.h"
#include "menus/lobby_rules.h"
#include "story/video_popup.h"

namespace tisa::menus {

class LobbyManager : public engine::Component {
 public:
  static constexpr int Chapter9 = 8;

  engine::Template inkPrefab;
  engine::Vector3 mousePosition;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::VideoPlayer> pologue;
  std::shared_ptr<game::UserData> userData;
  std::array<engine::SpritePtr, 3> starSprits;
  std::vector<engine::Ref<engine::Image>> starViews;
  std::vector<engine::Ref<engine::Image>> LockTargets;
  std::vector<engine::Ref<engine::PopupPanel>> uiPopups;
  std::vector<engine::Ref<engine::Button>> chapterButtons;
  engine::Ref<engine::Text> txtStarCount;
  int intStarCount = 0;
  engine::Ref<engine::HorizontalScrollSnap> scrollSnap;
  int getIntClearChapter = 0;
  float justTime = 10;
  int canyou = 0;
  bool nowYouCan = false;
  engine::Ref<engine::GameObject> epilogue;
  engine::Ref<engine::Text> needStarChpater1, needStarChpater2, needStarChpater3;
  // The previous and next page arrows (recoloured by ShowPrevNextUI).
  engine::Ref<engine::Button> prevButton, nextButton;
  // The prologue and epilogue pop-ups (story select): Escape closes them first.
  std::vector<engine::Ref<story::VideoPopup>> videoPopups;
  // The cleared stamp of each chapter's page (story and bonus), shown once the chapter is won.
  std::vector<engine::Ref<engine::GameObject>> clearStamps;
  // Where the ink splash is made (an overlay over everything; null: the scene root).
  engine::Ref<engine::Transform> inkLayer;

  LobbyManager();

  SelectKind kind() const { return kind_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Bound to the scene's controls.
  void Btn_UpdateLobby(int chapterIndex);
  void Btn_UpdateLobbyForBonus(int chapterIndex);
  void Btn_UpdateLobbyForDLC(int chapterIndex);
  void Btn_LoadGame(const std::string& stageCode);
  void Btn_ChapterAllStrory(int chapterNumber);
  void Btn_BackToMainmenu();

  void OpenChapter();
  void OpenEpilogue();
  void ShowPrevNextUI();
  void SetStarCount();
  void SetResolution();
  void ShowInkEffect();
  void TestMode_AllStageRele();

  // For tests and the tour: true once the scroll to the player's chapter has ended.
  bool scrolled() const { return scrolled_; }
  bool testMode() const { return testMode_; }

 private:
  engine::Routine ShowChapters();
  void CatchMeIfYouCan();
  void OpenStage(int index, bool open);
  void ShowStars(int index, int stars);
  bool AnyStagePopupOpen() const;
  SelectKind kind_ = SelectKind::Story;
  bool enabledOnce_ = false;
  bool scrolled_ = false;
  bool testMode_ = false;
};

}  // namespace tisa::menus
