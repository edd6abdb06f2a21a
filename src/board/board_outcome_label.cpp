#include "board/board_outcome_label.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/text.h"
#include "game/manager.h"

namespace tisa::board {
using namespace engine;

BoardOutcomeLabel::BoardOutcomeLabel() {
  RegisterMethod("Restart", [] {
    game::Manager* m = game::Manager::Instance();
    m->LoadGame(m->currentStage);
  });
}

void BoardOutcomeLabel::Start() {
  game::Manager* manager = game::Manager::Instance();
  if (!manager->winPopupAction.HasHandlers())
    manager->winPopupAction.Set([this] { Show("Cleared!"); }, this);
  if (!manager->losePopupAction.HasHandlers())
    manager->losePopupAction.Set(
        [this] {
          Show("Caught! Again...");
          Invoke("Restart", 2.0f);
        },
        this);
}

void BoardOutcomeLabel::Show(const char* text) {
  Log(std::string("board outcome: ") + text);
  World& world = World::Current();
  GameObject* band = world.CreateObject("OutcomeBand", transform(), true);
  static_cast<RectTransform*>(band->transform())->Anchor({0.5f, 0.5f}, {0, 0}, {900, 180});
  band->AddComponent<Image>()->color = Color::Hex(0xfbf6ea, 0.92f);
  GameObject* label = world.CreateObject("OutcomeLabel", band->transform(), true);
  static_cast<RectTransform*>(label->transform())->Anchor({0.5f, 0.5f}, {0, 0}, {880, 160});
  auto* t = label->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = 72;
  t->color = Color::Hex(0x3b2a20);
}

}  // namespace tisa::board
