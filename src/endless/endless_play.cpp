#include "endless/endless_play.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/localization.h"
#include "game/manager.h"
#include "ui/ingame_ui.h"

namespace tisa::endless {

EndlessPlay::EndlessPlay() { RegisterMethod("asdf2", [this] { asdf2(); }); }

std::vector<std::string> EndlessPlay::ShuffleList(std::mt19937& random) {
  const int n = game::Manager::MaxChapter * game::Manager::MaxStage;
  std::vector<std::string> list;
  list.reserve(size_t(n));
  for (int c = 1; c <= game::Manager::MaxChapter; ++c)
    for (int s = 1; s <= game::Manager::MaxStage; ++s) list.push_back("C" + std::to_string(c) + "S" + std::to_string(s));
  // j is drawn over the whole list on every step (not only from i on), as the game always did.
  std::uniform_int_distribution<int> pick(0, n - 1);
  for (int i = 0; i < n; ++i) std::swap(list[size_t(i)], list[size_t(pick(random))]);
  return list;
}

void EndlessPlay::Start() {
  game::Manager* manager = game::Manager::Instance();
  if (manager->endlessPlayList.empty()) manager->endlessPlayList = ShuffleList(gameObject()->world().random());
  // Owned by this component: the handler goes with the scene, whichever way it ends.
  manager->endlessMoveCountChangeEvent.Add([this] { StartCoroutine(Increase()); }, this);
  amount = background ? background->fillAmount : 1.0f;
  if (stageLabel) stageLabel->SetText(manager->currentStage);
  if (clearedLabel) clearedLabel->SetText(std::to_string(manager->endlessCleared));
  StartCoroutine(Decrease());
  Invoke("asdf2", 5.0f);
}

void EndlessPlay::OnDestroy() {
  // The manager drops handlers of destroyed owners; clearing here as well keeps the event
  // empty for ordinary stages even before it is next raised.
  if (game::Manager* manager = game::Manager::Existing()) manager->endlessMoveCountChangeEvent.Clear();
}

void EndlessPlay::ShowAmount() {
  if (background) background->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

engine::Routine EndlessPlay::Decrease() {
  engine::Log("endless: the bar drains from " + std::to_string(amount));
  for (;;) {
    if (amount < 0) {
      ++gameOvers_;
      game::Manager::Instance()->gameOver();
      co_return;
    }
    // The pause pop-up stops the clock; the clear animation does not.
    if (ui && ui->paused()) {
      co_await engine::WaitSeconds(0.1f);
      continue;
    }
    amount -= 0.005f;
    ShowAmount();
    co_await engine::WaitSeconds(0.1f);
  }
}

engine::Routine EndlessPlay::Increase() {
  engine::Log("endless: a move adds time to " + std::to_string(amount));
  amount += 0.1f;
  ShowAmount();
  co_await engine::WaitSeconds(0.1f);
}

void EndlessPlay::asdf2() {
  engine::GameObject* heroine = gameObject()->world().FindWithTag("Player");
  if (!heroine) return;
  player = heroine;
  auto* sprite = heroine->GetComponent<engine::SpriteRenderer>();
  if (!sprite) sprite = heroine->GetComponentInChildren<engine::SpriteRenderer>();
  if (!sprite) return;
  engine::Color color = sprite->color;
  if (color.a < 0) return;
  // Every step in this one call: she vanishes at once rather than fading.
  while (color.a >= 0) {
    color.a -= 0.03f;
    sprite->color = color;
  }
}

}  // namespace tisa::endless
