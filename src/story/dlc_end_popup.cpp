#include "story/dlc_end_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/popup_panel.h"
#include "engine/core/rect_transform.h"
#include "engine/scene/builders.h"
#include "engine/ui/image.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "story/story_scene_ctrl.h"
#include "story/story_ui.h"

namespace tisa::story {
using namespace engine;

void DLCEndPopUp::Start() {
  const std::string& stage = game::Manager::Instance()->currentStage;
  if (stage.empty() || stage.front() != 'D') return;
  GameObject* parent = canvas.get();
  if (!temp || !parent) {
    Log("story: no block-slide win pop-up to make");
    return;
  }
  DLCwinpopup* made = temp.Instantiate(parent);
  auto* ctrl = World::Current().FindObjectOfType<StorySceneCtrl>();
  if (!made || !ctrl) {
    Log("story: the block-slide win pop-up has no story player");
    return;
  }
  ctrl->winPopup = made->gameObject()->GetComponent<PopupPanel>();
}

void DLCwinpopup::Start() {
  StorySceneCtrl* ctrl = World::Current().FindObjectOfType<StorySceneCtrl>();
  storySceneCtrl = ctrl;
  Transform* t = transform();
  if (!ctrl || t->childCount() < 2 || t->GetChild(1)->childCount() < 4) {
    Log("story: the block-slide win pop-up is not laid out as expected");
    return;
  }
  GameObject* menu = t->GetChild(1)->GetChild(3)->gameObject();
  ctrl->menus = menu;
  menu->SetActive(true);
}

void DLCwinpopup::RightButton() {
  if (StorySceneCtrl* ctrl = storySceneCtrl.get()) ctrl->Btn_NextStage();
}

void DLCwinpopup::MiddleButton() { World::Current().LoadScene(game::scene::VideoTest); }

void DLCwinpopup::leftButton() {
  if (StorySceneCtrl* ctrl = storySceneCtrl.get()) ctrl->Btn_Menu();
}

Prefab<DLCwinpopup> DLCWinPopupPrefab() {
  return Prefab<DLCwinpopup>("DLCWinPopup", [](Parent parent) {
    PopupPanel* popup = MakePopup(parent, "DLCWinPopup", Box::Fill());
    GameObject* root = popup->gameObject();
    auto* handler = root->AddComponent<DLCwinpopup>();
    MakePanel(root, "Shade", Box::Fill(), Color(0, 0, 0, 0.55f));
    Image* frame = ui::MakePicture(root, "Panel", Box::At(0, 0, 960, 640), "Image/ui/popup_win", Color::Hex(0xf3e6c8));
    // The panel's children: three star slots, the menu (child 3, where the handler looks),
    // and the one star a block-slide stage earns, in the middle place.
    for (int i = 0; i < 3; ++i) {
      Vector2 at = ui::kWinStarPlaces[i];
      ui::MakePicture(frame, "StarSlot" + std::to_string(i + 1), Box::At(at.x, at.y, 160, 160), "Image/ui/star_slot",
                      Color::Clear());
    }
    GameObject* menu = MakeRect(frame, "Menu", Box::At(0, -190, 900, 160));
    Vector2 mid = ui::kWinStarPlaces[1];
    ui::MakePicture(frame, "Star", Box::At(mid.x, mid.y, 160, 160), "Image/ui/star_win", Color::Hex(0xf2c230));
    Ref<DLCwinpopup> self(handler);
    const Color wood = Color::Hex(0x6b3e26);
    ui::MakePictureButton(menu, "Left", Box::At(-220, 0, 140, 140), "Image/ui/btn_menu", wood, "",
                          [self] { if (auto* h = self.get()) h->leftButton(); });
    ui::MakePictureButton(menu, "Middle", Box::At(0, 0, 140, 140), "Image/ui/btn_restart", wood, "",
                          [self] { if (auto* h = self.get()) h->MiddleButton(); });
    ui::MakePictureButton(menu, "Right", Box::At(220, 0, 140, 140), "Image/ui/btn_next", wood, "",
                          [self] { if (auto* h = self.get()) h->RightButton(); });
    menu->SetActive(false);
    return handler;
  });
}

}  // namespace tisa::story
