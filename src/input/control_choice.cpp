#include "input/control_choice.h"

#include "input/control_popup.h"
#include "input/first_control_select.h"

#include "engine/core/game_object.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "board/map_builder.h"
#include "board/move_system.h"
#include "board/room.h"
#include "game/manager.h"

namespace tisa::board {
using namespace engine;

void ControlChoice::Start() {
  if (click) click->AddListener([this] { ClickAndClick(); });
  if (autoButton) autoButton->AddListener([this] { AutoAndClick(); });
  if (drag) drag->AddListener([this] { Drag(); });
  UpdateCheckImage();
}

void ControlChoice::Choose(int scheme, bool clickOn, bool autoOn, bool dragOn) {
  if (clickCheck) clickCheck->gameObject()->SetActive(clickOn);
  if (autoCheck) autoCheck->gameObject()->SetActive(autoOn);
  if (dragCheck) dragCheck->gameObject()->SetActive(dragOn);
  game::Manager::Instance()->testInput = scheme;
  PlayerPrefs::SetInt("Control", scheme);
}

void ControlChoice::ClickAndClick() { Choose(2, true, false, false); }
void ControlChoice::AutoAndClick() { Choose(1, false, true, false); }
void ControlChoice::Drag() { Choose(3, false, false, true); }

void ControlChoice::UpdateCheckImage() {
  const int scheme = game::Manager::Instance()->testInput;
  if (scheme < 1 || scheme > 3) return;
  if (clickCheck) clickCheck->gameObject()->SetActive(scheme == 2);
  if (autoCheck) autoCheck->gameObject()->SetActive(scheme == 1);
  if (dragCheck) dragCheck->gameObject()->SetActive(scheme == 3);
}

template <class T>
T* BuildControlChoice(Parent parent, const char* name) {
  GameObject* holder = MakeRect(parent, name, Box::Fill());
  PopupPanel* popup = MakePopup(holder, std::string(name) + "Panel", Box::At(0, 0, 1100, 720), "Image/ui/popup_pause");
  GameObject* root = popup->gameObject();
  MakeLocalizedLabel(root, "Title", Box::At(0, 175, 900, 80), "control.title", {.size = 52});
  MakeLocalizedLabel(root, "Question", Box::At(0, 105, 900, 60), "control.choose", {.size = 34});
  T* choice = holder->AddComponent<T>();
  choice->panel = popup;
  struct Row {
    const char* key;
    float y;
    Ref<Button>* button;
    Ref<Image>* check;
  };
  const LabelStyle caption{.size = 38, .color = Color::Hex(0xfbf6ea)};
  for (const Row& row : {Row{"control.drag", 10, &choice->drag, &choice->dragCheck},
                         Row{"control.click", -95, &choice->click, &choice->clickCheck},
                         Row{"control.auto", -200, &choice->autoButton, &choice->autoCheck}}) {
    Button* b = MakeTextButton(root, std::string("Btn_") + row.key, Box::At(-40, row.y, 520, 86), "", row.key, nullptr,
                               caption);
    *row.button = b;
    Image* check = MakeImage(root, std::string(row.key) + ".check", Box::At(290, row.y, 80, 80), "Image/ui/star");
    check->gameObject()->SetActive(false);
    *row.check = check;
  }
  MakeTextButton(root, "Btn_control.confirm", Box::At(0, -290, 360, 70), "", "control.confirm",
                 [popup] { popup->Hide(); }, {.size = 34, .color = Color::Hex(0xfbf6ea)});
  return choice;
}

template FirstControlSelect* BuildControlChoice<FirstControlSelect>(Parent, const char*);
template ControlPopup* BuildControlChoice<ControlPopup>(Parent, const char*);

}  // namespace tisa::board
