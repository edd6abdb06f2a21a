#pragma once
// The language picker of the settings screen: one label per language in Lang order, one of
// them shown, and two buttons stepping through them. Each step applies and stores the
// language at once.

#include <vector>

#include "engine/ui/button.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tisa::game {

class LanguageSet : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> list;  // labels in Lang order
  int currentLan = 0;
  engine::Ref<engine::Button> minus;
  engine::Ref<engine::Button> plus;

  void Start() override;
  void Plus();
  void Minus();
  void SetLanguage();

 private:
  void Show(bool shown);
};

}  // namespace tisa::game
