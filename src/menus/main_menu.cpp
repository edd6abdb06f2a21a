#include "menus/main_menu.h"

#include <SDL_keycode.h>

#include "engine/core/app_control.h"
#include "engine/core/log.h"
#include "engine/platform/game_service.h"
#include "engine/platform/input.h"
#include "engine/platform/settings_store.h"
#include "engine/core/rect_transform.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "game/settings_keys.h"
#include "menus/gallery.h"
#include "menus/lobby_rules.h"
#include "menus/window_memory.h"

namespace tisa::menus {
using namespace engine;
using game::Manager;
namespace keys = game::settings;
namespace scene = game::scene;

MainMenu::MainMenu() { RegisterMethod("ShowGallaryPopup", [this] { ShowGallaryPopup(); }); }

void MainMenu::Awake() { AppControl::SetTargetFrameRate(60); }

void MainMenu::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  GameService& service = GameService::Shared();
  if (service.state() != GameService::State::SignedIn) {
    service.SignIn([](const GameService::Result& r) {
      if (r.success) Log("Player is signed");
      else Log("Sing in failed: " + r.errorMessage);
    });
  }
  if (PlayerPrefs::HasKey(keys::kSpeed)) {
    if (auto icon = SpeedIcon(PlayerPrefs::GetInt(keys::kSpeed)); icon && SpeedImgTarget)
      SpeedImgTarget->sprite = SpeedSprites[size_t(*icon)];
  } else {
    PlayerPrefs::SetInt(keys::kSpeed, keys::kSpeedDefault);
  }
  if (!PlayerPrefs::HasKey(keys::kResolution)) PlayerPrefs::SetInt(keys::kResolution, keys::kResolutionDefault);
  if (resolutionDropdown) resolutionDropdown->SetValueWithoutNotify(PlayerPrefs::GetInt(keys::kResolution));
  Manager* m = Manager::Instance();
  // The player's stored scheme (drag when none is stored).
  m->testInput = ControlScheme(PlayerPrefs::GetInt(keys::kControl, 3));
  if (m->isGallary) {
    Invoke("ShowGallaryPopup", 0.5f);
    m->isGallary = false;
  }
  m->LoadData();
  if (m->GetAllStarCount() >= kTitleVariantStars && defaultImg) {
    if (auto* img = defaultImg->GetComponent<Image>()) img->SetSprite("Image/title_YT2560");
    defaultImg->transform()->SetLocalScale({1, 1, 1});
    if (auto* rt = dynamic_cast<RectTransform*>(defaultImg->transform())) rt->SetOffsetMin({0, rt->offsetMin().y});
  }
  if (!PlayerPrefs::HasKey(keys::kFirstPlay) && firstControlSelect) {
    PlayerPrefs::SetString(keys::kFirstPlay, "false");
    firstControlSelect->Show();
  }
  int control = m->testInput;
  SetControl(control - 1);
}

void MainMenu::Update() {
  Input& in = gameObject()->world().input();
  if (!in.GetKeyUp(SDLK_ESCAPE)) return;
  for (auto& p : uiPopups) {
    if (p && p->IsVisible()) {
      p->Hide();
      return;
    }
  }
  if (areYouQuit) areYouQuit->Show();
}

void MainMenu::PopupSelect(int Button) {
  for (int i = 0; i < int(popups.size()); ++i) {
    PopupPanel* p = popups[size_t(i)].get();
    if (!p) continue;
    if (i == Button) {
      if (i == DLC && BtnDLC) BtnDLC->interactable = true;
      p->Show();
    } else if (p->IsVisible()) {
      p->Hide();
    }
  }
}

void MainMenu::Btn_IllustPop() {
  if (gallaryRect && illustRect) gallaryRect->content = illustRect.get();
  if (illustRect) illustRect->gameObject()->SetActive(true);
  if (storyRect) storyRect->gameObject()->SetActive(false);
  if (gallaryRect) gallaryRect->SetHorizontalNormalizedPosition(0);
}

void MainMenu::Btn_StoryPop() {
  if (gallaryRect && storyRect) gallaryRect->content = storyRect.get();
  if (storyRect) storyRect->gameObject()->SetActive(true);
  if (illustRect) illustRect->gameObject()->SetActive(false);
  if (gallaryRect) gallaryRect->SetHorizontalNormalizedPosition(0);
}

void MainMenu::ShowGallaryPopup() {
  // The gallery mark counts the gallery unseen in the menu's first half second: show it after.
  Badge* badge = gameObject()->world().FindObjectOfType<Badge>();
  if (badge && badge->counting()) {
    Ref<MainMenu> self = this;
    badge->afterCount = [self] {
      if (self) self->ShowGallaryPopup();
    };
    return;
  }
  if (gallaryPopup) gallaryPopup->Show();
}

void MainMenu::Btn_LoadStroy(const std::string& nameAndType) {
  auto [name, type] = SplitNameAndType(nameAndType);
  Manager* m = Manager::Instance();
  m->GetGallarySubtitle(name, type);
  m->currentStory = name;
  gameObject()->world().LoadScene(scene::VideoTest);
}

void MainMenu::Btn_SetLanguage(const std::string& code) { Manager::Instance()->lang = code; }

Routine MainMenu::LoadAfter(std::string name) {
  co_await WaitSeconds(1.0f);
  gameObject()->world().LoadScene(name);
}

void MainMenu::Btn_SceneLoadSelectChapter() {
  if (leaving_) return;
  leaving_ = true;
  StartCoroutine(LoadAfter(std::string(scene::LoadingScene)));
}

void MainMenu::Btn_SceneLoadDLC() {
  if (leaving_) return;
  leaving_ = true;
  StartCoroutine(LoadAfter(std::string(scene::DLCLoadingScene1)));
}

void MainMenu::Btn_BonusScene() {
  if (leaving_) return;
  leaving_ = true;
  StartCoroutine(LoadAfter(std::string(scene::LoadingSceneBonus)));
}

void MainMenu::Btn_GoMainMenu() { gameObject()->world().LoadScene(scene::MainMenu); }

void MainMenu::SetResolution(int value) {
  if (value < 0 || value > 3) return;
  PlayerPrefs::SetInt(keys::kResolution, value);
  // The stored full-screen choice holds (F11 and Alt+Enter switch it); full screen without one.
  WindowMemory::Apply(value, WindowMemory::StoredFullScreen(true));
}

void MainMenu::SetControl(int value) {
  if (autoClick) autoClick->SetActive(value == 0);
  if (clickClick) clickClick->SetActive(value == 1);
  if (drag) drag->SetActive(value == 2);
  if (controlDropdown) controlDropdown->SetValueWithoutNotify(value);
}

void MainMenu::ChooseControl(int scheme) {
  if (scheme < 1 || scheme > 3) return;
  PlayerPrefs::SetInt(keys::kControl, scheme);
  Manager::Instance()->testInput = scheme;
  SetControl(scheme - 1);
  Log("control scheme " + std::to_string(scheme));
}

void MainMenu::Btn_SpeedToggle() {
  auto step = NextSpeed(PlayerPrefs::GetInt(keys::kSpeed, keys::kSpeedDefault));
  if (!step) return;
  if (tisaAim) {
    if (step->next == 7) tisaAim->SetBool("RightRun", false);
    tisaAim->SetBool("RightWalk", step->walk);
    if (step->run) tisaAim->SetBool("RightRun", true);
    tisaAim->speed = step->animSpeed;
  }
  PlayerPrefs::SetInt(keys::kSpeed, step->next);
  if (SpeedImgTarget) SpeedImgTarget->sprite = SpeedSprites[size_t(step->icon)];
}

void MainMenu::Btn_Quit() { AppControl::Quit(); }

}  // namespace tisa::menus
