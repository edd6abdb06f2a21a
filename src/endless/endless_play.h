#pragma once
// The endless mode: story stages one after another against a draining time bar. The bar
// loses 0.005 every 0.1 s (a full bar lasts about 20 s) and every counted move puts 0.1 back;
// when it falls below 0 the run is lost. Five seconds into each stage the heroine becomes
// invisible. The list of stages is shuffled once per run; each clear goes on with the next
// entry (the manager keeps the position).

#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tisa::ui {
class IngameUI;
}

namespace tisa::endless {

class EndlessPlay : public engine::Component {
 public:
  EndlessPlay();

  engine::Ref<engine::Image> background;  // the time bar; its fill at start is the time a stage starts with
  engine::Ref<engine::GameObject> player;
  float amount = 0;

  // Our additions: the bar stops while the pause pop-up is open, and the labels.
  engine::Ref<ui::IngameUI> ui;
  engine::Ref<engine::Text> stageLabel;    // the stage's code
  engine::Ref<engine::Text> clearedLabel;  // stages cleared in this run

  // All 81 story stages, C1S1 to C9S9, shuffled by drawing j over the whole list on every step.
  static std::vector<std::string> ShuffleList(std::mt19937& random);

  engine::Routine Decrease();
  engine::Routine Increase();
  void asdf2();

  // How many times the drain has called gameOver (at most once).
  int gameOvers() const { return gameOvers_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowAmount();
  int gameOvers_ = 0;
};

}  // namespace tisa::endless
