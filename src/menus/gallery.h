#pragma once
// The main menu's gallery (pictures and stories that progress opens), the credits (cards
// shown one after another, and once after the epilogue), the two marks that flag something
// new on the bonus and gallery buttons, and the key scrolling of the gallery's bar.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/scrollbar.h"

namespace tisa::menus {

inline constexpr engine::Color kGrayBlack{0.1226f, 0.1226f, 0.1226f, 1};

class Gallary_Illust : public engine::Component {
 public:
  engine::Ref<engine::PopupPanel> illustPopup;
  engine::Ref<engine::Image> illustViewer;
  int needStar = 0;
  std::string needStage = "C1S1";
  engine::Color grayBlack = kGrayBlack;
  // The picture the viewer shows (the thumbnail is drawn from the same file).
  void Start() override;
  void View();
};

class Gallary_Story : public engine::Component {
 public:
  std::string needStageAndType = "C1S1,start";
  engine::Color grayBlack = kGrayBlack;
  std::vector<std::string> split;
  std::string name, sceneType;
  void Start() override;
  void Btn_LoadStroy();
};

class Credit : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> cards;  // the last lies on top
  float showSpeed = 3;
  void Btn_NextCard();
  void Btn_StopCard();

 private:
  engine::Routine Cards();
};

// On an object that is there when the menu is created; shows `popup` (its own pop-up when
// null).
class CreditPopup : public engine::Component {
 public:
  engine::Ref<engine::PopupPanel> popup;
  void Awake() override;
};

class Badge : public engine::Component {
 public:
  engine::Ref<engine::Button> bonusButton;
  engine::Ref<engine::Image> bonusBadge;
  engine::Ref<engine::GameObject> gallaryIllustList;
  engine::Ref<engine::GameObject> gallaryContainer;
  engine::Ref<engine::Button> gallaryButton;
  engine::Ref<engine::Image> gallaryBadge;
  engine::Ref<engine::GameObject> returnButton;
  int gallaryOpenCount = 0;

  Badge();
  void Start() override;
  void OnClick_BonusChpater1() { OnClickBonus(1); }
  void OnClick_BonusChpater2() { OnClickBonus(2); }
  void OnClick_BonusChpater3() { OnClickBonus(3); }
  void OnClick_Gallary();
  // While the gallery is being counted unseen (the first half second); what to do after.
  bool counting() const { return counting_; }
  std::function<void()> afterCount;

 private:
  void CountGallery();
  void OnClickBonus(int k);
  bool gallaryBound_ = false;
  engine::Ref<engine::CanvasGroup> hiddenGroup_;
  float shownAlpha_ = 1;
  bool counting_ = false;
};

class ScrollRectCus : public engine::Component {
 public:
  engine::Ref<engine::Scrollbar> scrollRect;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Step(bool forward);
};

}  // namespace tisa::menus
