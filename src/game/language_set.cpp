#include "game/language_set.h"

#include "engine/ui/localization.h"
#include "engine/platform/settings_store.h"
#include "game/game_log.h"
#include "game/language.h"
#include "game/manager.h"
#include "game/settings_keys.h"

namespace tisa::game {

void LanguageSet::Start() {
  if (minus) minus->AddListener([this] { Minus(); });
  if (plus) plus->AddListener([this] { Plus(); });
  currentLan = engine::PlayerPrefs::GetInt(settings::kCurrentLanguage, 0);
  // A run started in another language (--lang) shows the one it speaks, not the stored one.
  if (Manager* manager = Manager::Existing())
    if (auto speaking = LangFromCode(manager->lang)) currentLan = *speaking;
  Show(true);
}

void LanguageSet::Show(bool shown) {
  // The index may come from the settings store, so it is checked against the list before use.
  if (currentLan < 0 || currentLan >= static_cast<int>(list.size()) || !list[currentLan]) {
    GameLog("LanguageSet: no label for language " + std::to_string(currentLan));
    return;
  }
  list[currentLan]->SetActive(shown);
}

void LanguageSet::Plus() {
  Show(false);
  currentLan += 1;
  if (currentLan >= static_cast<int>(list.size())) currentLan = 0;
  Show(true);
  SetLanguage();
}

void LanguageSet::Minus() {
  Show(false);
  currentLan -= 1;
  // Below the first label comes the last one (Vietnamese when all ten are there).
  if (currentLan < 0) currentLan = list.empty() ? kLangCount - 1 : static_cast<int>(list.size()) - 1;
  Show(true);
  SetLanguage();
}

void LanguageSet::SetLanguage() {
  auto code = LangCode(currentLan);
  auto name = LangName(currentLan);
  // Both lookups must succeed before anything is applied, which keeps the manager and the
  // localisation component on the same language.
  if (code && name) {
    Manager::Instance()->lang = std::string(*code);
    engine::Localization::Shared().SetLanguage(*name);
  }
  engine::PlayerPrefs::SetInt(settings::kCurrentLanguage, currentLan);
}

}  // namespace tisa::game
