#pragma once
// The main menu ("02.MainMenu"): the ways to the three chapter selects (through their
// loading screens), the gallery, the settings (language, sound, speed, window size,
// controls), the credits and leaving the game. On the very first run it asks which control
// scheme to use.

#include <array>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/scroll_rect.h"

namespace tisa::menus {

class MainMenu : public engine::Component {
 public:
  static constexpr int DLC = 1;

  std::vector<engine::Ref<engine::PopupPanel>> popups;
  engine::Ref<engine::GameObject> defaultImg;
  engine::Ref<engine::ScrollRect> gallaryRect;
  engine::Ref<engine::RectTransform> illustRect;
  engine::Ref<engine::RectTransform> storyRect;
  engine::Ref<engine::PopupPanel> gallaryPopup;
  engine::Ref<engine::Button> BtnDLC;
  engine::Ref<engine::Dropdown> resolutionDropdown;
  engine::Ref<engine::Dropdown> controlDropdown;
  engine::Ref<engine::Animator> tisaAim;
  std::array<engine::SpritePtr, 3> SpeedSprites;
  engine::Ref<engine::Image> SpeedImgTarget;
  engine::Ref<engine::GameObject> autoClick, clickClick, drag;
  std::vector<engine::Ref<engine::PopupPanel>> uiPopups;
  engine::Ref<engine::PopupPanel> areYouQuit;
  // The control choice shown on the very first run.
  engine::Ref<engine::PopupPanel> firstControlSelect;

  MainMenu();
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void PopupSelect(int Button);
  void Btn_IllustPop();
  void Btn_StoryPop();
  void ShowGallaryPopup();
  void Btn_LoadStroy(const std::string& nameAndType);
  void Btn_SetLanguage(const std::string& code);
  void Btn_SceneLoadSelectChapter();
  void Btn_SceneLoadDLC();
  void Btn_BonusScene();
  void Btn_GoMainMenu();
  void SetResolution(int value);
  void SetControl(int value);
  void Btn_SpeedToggle();
  void Btn_Quit();
  // Chooses a control scheme (1 auto-click, 2 click-and-click, 3 drag): stored under
  // "Control" and used at once.
  void ChooseControl(int scheme);

 private:
  engine::Routine LoadAfter(std::string scene);
  bool enabledOnce_ = false;
  bool leaving_ = false;
};

}  // namespace tisa::menus
