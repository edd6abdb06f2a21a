#include "blockslide/block_win_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/manager.h"
#include "game/scene_names.h"

namespace tisa::blockslide {
using namespace engine;

void BlockWinPopup::Start() {
  game::Manager::Instance()->winPopupAction.Set([this] { OneStarWin(); }, this);
}

void BlockWinPopup::OneStarWin() {
  if (winPopup) winPopup->Show();
  if (sound4) sound4->Play();
  if (sound6) sound6->Play();
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(i == 0);
  shown_ = true;
  game::Manager::Instance()->winPopupAction.Clear();
}

void BlockWinPopup::Btn_NextStage() {
  game::Manager* m = game::Manager::Instance();
  const std::string& stage = m->currentStage;
  if (stage.size() == 4 && stage[3] - '0' == game::Manager::MaxStage) {
    World::Current().LoadScene(game::scene::DLCSelectChapter);
    return;
  }
  std::string next = m->nextStage;  // LoadGame clears nextStage before it reads the code
  m->LoadGame(next);
}

void BlockWinPopup::Btn_ReStart() {
  game::Manager* m = game::Manager::Instance();
  std::string stage = m->currentStage;
  m->LoadGame(stage);
}

void BlockWinPopup::Btn_SelectChapter() {
  Log("back to the block-slide chapter select");
  World::Current().LoadScene(game::scene::DLCSelectChapter);
}

}  // namespace tisa::blockslide
