#include "ui/control_popup.h"

#include "engine/platform/settings_store.h"
#include "game/manager.h"
#include "game/settings_keys.h"

namespace tisa::ui {

void ControlPopup::Start() {
  if (click) click->AddListener([this] { ClickAndClick(); });
  if (auto_) auto_->AddListener([this] { AutoAndClick(); });
  if (drag) drag->AddListener([this] { Drag(); });
}

void ControlPopup::Choose(int scheme, bool clickOn, bool autoOn, bool dragOn) {
  if (clickCheck) clickCheck->SetActive(clickOn);
  if (autoCheck) autoCheck->SetActive(autoOn);
  if (dragCheck) dragCheck->SetActive(dragOn);
  game::Manager::Instance()->testInput = scheme;
  engine::PlayerPrefs::SetInt(game::settings::kControl, scheme);
}

void ControlPopup::ClickAndClick() { Choose(2, true, false, false); }
void ControlPopup::AutoAndClick() { Choose(1, false, true, false); }
void ControlPopup::Drag() { Choose(3, false, false, true); }

void ControlPopup::UpdateCheckImage() {
  int scheme = game::Manager::Instance()->testInput;
  if (scheme < 1 || scheme > 3) return;
  if (autoCheck) autoCheck->SetActive(scheme == 1);
  if (clickCheck) clickCheck->SetActive(scheme == 2);
  if (dragCheck) dragCheck->SetActive(scheme == 3);
}

}  // namespace tisa::ui
