#include "ui/ingame_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/localization.h"
#include "game/manager.h"
#include "game/run_options.h"
#include "game/scene_names.h"
#include "game/settings_keys.h"
#include "game/window_size.h"
#include "ui/move_digits.h"
#include "ui/speed_cycle.h"

namespace tisa::ui {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;
using engine::PlayerPrefs::SetInt;
namespace keys = game::settings;

namespace {

// Sound source indices of the interface.
constexpr int kSoundMove = 2, kSoundGoal = 3, kSoundWin = 4, kSoundLose = 5, kSoundWinStars = 6;

// The digit at `index` of a stage code ("C3S4": 1 -> 3, 3 -> 4), or -1.
int CodeDigit(const std::string& code, size_t index) {
  if (code.size() <= index || code[index] < '0' || code[index] > '9') return -1;
  return code[index] - '0';
}

void ShowDigit(engine::Image* place, const std::vector<std::string>& sprites, int entry) {
  if (!place || entry < 0 || entry >= int(sprites.size())) return;
  place->SetSprite(sprites[size_t(entry)]);
}

}  // namespace

IngameUI::IngameUI() {
  RegisterMethod("SetScore", [this] { SetScore(); });
  RegisterMethod("LoadTestSceneKO", [this] { LoadTestSceneKO(); });
  RegisterMethod("Btn_SelectChapter", [this] { Btn_SelectChapter(); });
  RegisterMethod("JustActiveTrueMenu", [this] { JustActiveTrueMenu(); });
  RegisterMethod("MenuActiveTrue", [this] { MenuActiveTrue(); });
  RegisterMethod("ILoveGame", [this] { ILoveGame(); });
}

void IngameUI::Start() {
  audioSources.clear();
  if (soundManager)
    for (engine::AudioSource* source : soundManager->GetComponents<engine::AudioSource>()) audioSources.emplace_back(source);
  game::Manager* manager = game::Manager::Instance();
  seenMoves_ = manager->moveCount;
  startedAt_ = gameObject()->world().time().time;
  if (group) {
    group->alpha = 0;
    group->interactable = false;
  }
  ApplySpeedSetting();
  ApplyStoredResolution();
  ChckChapter();
  Invoke("SetScore", 0.1f);
  SetAction();
}

void IngameUI::ApplySpeedSetting() {
  if (!board) return;
  if (!HasKey(keys::kSpeed)) {
    SetInt(keys::kSpeed, keys::kSpeedDefault);
    return;  // the board keeps the speed it was built with
  }
  int speed = GetInt(keys::kSpeed, keys::kSpeedDefault);
  board->SetSpeed(board::SpeedFromInt(speed));
  int picture = speed == 7 ? 0 : speed == 20 ? 1 : speed == 200 ? 2 : -1;
  if (picture >= 0 && SpeedImgTarget && picture < int(SpeedSprites.size())) SpeedImgTarget->SetSprite(SpeedSprites[size_t(picture)]);
}

void IngameUI::ApplyStoredResolution() {
  if (!HasKey(keys::kResolution)) SetInt(keys::kResolution, keys::kResolutionDefault);
  // A window size or mode given on the command line wins for this run; a run without a
  // screen has no window to change.
  const game::RunOptions& run = game::GetRunOptions();
  engine::Platform* platform = engine::Platform::Current();
  if (run.windowed || run.sizeGiven || (platform && platform->headless())) return;
  // 1 is the 16:9 size 1600 x 900, the same as the main menu's choice.
  auto size = game::MenuWindowSize(GetInt(keys::kResolution, keys::kResolutionDefault));
  if (!size) return;
  engine::Screen::SetResolution(size->width, size->height, game::Manager::Instance()->mode);
}

void IngameUI::ChckChapter() {
  const std::string& stage = game::Manager::Instance()->currentStage;
  if (stage.empty()) return;
  int chapter = CodeDigit(stage, 1);
  int entry = -1;
  if (stage[0] == 'C') {
    PlaySound(kSoundGoal);
    entry = chapter - 1;
  } else if (stage[0] == 'B') {
    entry = game::Manager::MaxChapter + chapter - 1;
  }
  if (pauseBG && entry >= 0 && entry < int(backgrounds.size())) pauseBG->SetSprite(backgrounds[size_t(entry)]);
}

void IngameUI::SetAction() {
  game::Manager* manager = game::Manager::Instance();
  if (engine::World::Current().activeSceneName() == game::scene::DLCScene) {
    manager->winPopupAction.Set([this] { WinPopupActionOneStar(); }, this);
    return;
  }
  manager->winPopupAction.Set([this] { WinPopupAction(); }, this);
  manager->losePopupAction.Set([this] { LosePopupAction(); }, this);
  manager->losePopupAction2.Set([this] { LosePopupAction2(); }, this);
}

void IngameUI::Update() {
  if (dlcScene) return;
  if (engine::World::Current().activeSceneName() == game::scene::DLCScene) {
    dlcScene = true;
    return;
  }
  FadeIn();
  // One CountDown for every move the manager counted since the last frame.
  game::Manager* manager = game::Manager::Instance();
  if (manager->moveCount < seenMoves_) seenMoves_ = manager->moveCount;
  while (seenMoves_ < manager->moveCount) {
    ++seenMoves_;
    CountDown();
  }
  if (gameObject()->world().input().GetKeyUp(SDLK_ESCAPE)) Btn_Pause();
}

void IngameUI::FadeIn() {
  if (!group) return;
  double now = gameObject()->world().time().time;
  if (!shown_ && (!board || board->settled() || now - startedAt_ >= 2.0 || ended_)) {
    shown_ = true;
    group->interactable = true;
  }
  if (shown_ && group->alpha < 1) group->alpha = std::min(1.0f, group->alpha + gameObject()->world().time().deltaTime / 0.25f);
}

void IngameUI::OnDestroy() {
  if (board) board->SetInputEnabled(true);
}

void IngameUI::PlaySound(int index) {
  if (index < 0 || index >= int(audioSources.size()) || !audioSources[size_t(index)]) return;
  audioSources[size_t(index)]->Play();
}

void IngameUI::CountDown() {
  PlaySound(kSoundMove);
  if (unit) unit->color = engine::Color{0.85f, 0.12f, 0.1f, 1};
  // "At most": two moves counted in one frame may pass both thresholds at once.
  int stars = game::Manager::Instance()->starCount;
  if (stars <= 2 && star3 && !star3->GetBool("doExplode")) {
    star3->SetBool("doExplode", true);
  } else if (stars <= 1 && star2 && !star2->GetBool("doExplode")) {
    star2->SetBool("doExplode", true);
  }
  Invoke("SetScore", 0.15f);
}

void IngameUI::SetScore() {
  int count = game::Manager::Instance()->uiCount;
  getStringCount = std::to_string(count);
  if (unit) unit->color = engine::Color::White();  // the digit as drawn: brush ink
  DigitPlaces places = PlacesForCount(count);
  if (!places.change) return;
  if (hundred) {
    hundred->gameObject()->SetActive(places.hundredShown);
    if (places.hundredShown) ShowDigit(hundred.get(), numberSprites, places.hundred);
  }
  if (ten) {
    ten->gameObject()->SetActive(places.tenShown);
    if (places.tenShown) ShowDigit(ten.get(), numberSprites, places.ten);
  }
  getFigures = places.unit;
  ShowDigit(unit.get(), numberSprites, places.unit);
}

void IngameUI::WinPopupAction() {
  ended_ = true;
  SetPause(false);
  RefreshInput();
  if (winHints) {
    std::string text = engine::Localization::Shared().Get("popup.win.hints");
    if (size_t at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, std::to_string(hintsUsed));
    winHints->SetText(text);
    winHints->gameObject()->SetActive(hintsUsed > 0);
  }
  // Stage 0 of a story chapter goes on to the endless mode: say so on the next button.
  const std::string& stage = game::Manager::Instance()->currentStage;
  if (nextCaption && stage.size() == 4 && stage[0] == 'C' && stage[3] == '0') {
    nextCaption->key = "popup.win.endless";
    nextCaption->Refresh();
  }
  if (winPopup) winPopup->Show();
  PlaySound(kSoundGoal);
  PlaySound(kSoundWin);
  PlaySound(kSoundWinStars);
  int count = game::Manager::Instance()->starCount;
  for (int i = 0; i < int(stars.size()); ++i)
    if (stars[size_t(i)]) stars[size_t(i)]->SetActive(i < count);
  game::Manager::Instance()->winPopupAction.Clear();
}

void IngameUI::WinPopupActionOneStar() {
  ended_ = true;
  if (winPopup) winPopup->Show();
  PlaySound(kSoundWin);
  PlaySound(kSoundWinStars);
  for (int i = 0; i < int(stars.size()); ++i)
    if (stars[size_t(i)]) stars[size_t(i)]->SetActive(i == 0);
  game::Manager::Instance()->winPopupAction.Clear();
}

void IngameUI::LosePopupAction() {
  ended_ = true;
  SetPause(false);
  RefreshInput();
  if (loseBody) {
    loseBody->key = "popup.lose.body";
    loseBody->Refresh();
  }
  if (losePopup) losePopup->Show();
  PlaySound(kSoundLose);
  Invoke("LoadTestSceneKO", 2.0f);
}

void IngameUI::LosePopupAction2() {
  ended_ = true;
  SetPause(false);
  RefreshInput();
  if (loseBody) {
    loseBody->key = "popup.lose.endless";
    loseBody->Refresh();
  }
  if (losePopup) losePopup->Show();
  PlaySound(kSoundLose);
  Invoke("Btn_SelectChapter", 2.0f);
}

void IngameUI::LoadTestSceneKO() {
  game::Manager* manager = game::Manager::Instance();
  manager->LoadGame(manager->currentStage);
}

void IngameUI::Btn_ReStart() {
  game::Manager* manager = game::Manager::Instance();
  // In the endless scene a restart plays the same stage there again: an ordinary LoadGame of
  // a shuffled stage would count its win as story progress.
  const std::string& open = engine::World::Current().activeSceneName();
  if (open == game::scene::TestScenePa || open == game::scene::TestScenePaAlias) {
    engine::World::Current().LoadScene(game::scene::TestScenePaAlias);
    return;
  }
  manager->LoadGame(manager->currentStage);
}

void IngameUI::Btn_SelectChapter() {
  const std::string& stage = game::Manager::Instance()->currentStage;
  engine::Log("Btn_SelectChapter: back to the list of " + stage);
  if (stage.empty()) return;
  switch (stage[0]) {
    case 'C': engine::World::Current().LoadScene(game::scene::SelectChapter); break;
    case 'B': engine::World::Current().LoadScene(game::scene::SelectBonus); break;
    case 'D': engine::World::Current().LoadScene(game::scene::DLCSelectChapter); break;
    default: break;
  }
}

void IngameUI::Btn_NextStage() {
  game::Manager* manager = game::Manager::Instance();
  const std::string stage = manager->currentStage;
  if (stage.size() < 4) return;
  std::string_view list;
  switch (stage[0]) {
    case 'C':
      if (CodeDigit(stage, 3) == 0) {
        StartCoroutine(InfinityMode());
        return;
      }
      list = game::scene::SelectChapter;
      break;
    case 'D': list = game::scene::DLCSelectChapter; break;
    case 'B': list = game::scene::SelectBonus; break;
    default: return;
  }
  if (CodeDigit(stage, 3) == game::Manager::MaxStage) {
    engine::World::Current().LoadScene(list);
    return;
  }
  if (manager->nextStage.empty()) {
    // Nothing was computed (the stage was not won here): back to the list rather than nowhere.
    engine::Log("Btn_NextStage: no next stage after " + stage);
    engine::World::Current().LoadScene(list);
    return;
  }
  manager->LoadGame(manager->nextStage);
}

engine::Routine IngameUI::InfinityMode() {
  if (leaving_) co_return;
  leaving_ = true;
  co_await engine::WaitSeconds(1.0f);
  game::Manager::Instance()->endlessCleared = 0;
  engine::World::Current().LoadScene(game::scene::TestScenePa);
}

void IngameUI::Btn_SpeedToggle() {
  int stored = GetInt(keys::kSpeed, keys::kSpeedDefault);
  if (auto step = NextSpeed(stored)) {
    if (tisaAim) {
      tisaAim->SetBool(step->firstBool, step->firstValue);
      if (!step->secondBool.empty()) tisaAim->SetBool(step->secondBool, step->secondValue);
      tisaAim->speed = step->runnerSpeed;
    }
    if (board) board->SetSpeed(board::SpeedFromInt(step->next));
    SetInt(keys::kSpeed, step->next);
    if (SpeedImgTarget && step->picture < int(SpeedSprites.size())) SpeedImgTarget->SetSprite(SpeedSprites[size_t(step->picture)]);
  }
  ++iLoveGame;
  Joke joke = JokeFor(iLoveGame);
  if (joke == Joke::None) return;
  if (objSpeech) objSpeech->SetActive(true);
  if (txtSpeech) {
    txtSpeech->key = std::string(JokeKey(joke));
    txtSpeech->Refresh();
  }
  if (joke == Joke::Tired) game::Manager::Instance()->EnterEgg();
  if (joke == Joke::Leave) {
    if (tisaAim) tisaAim->SetBool("Move", true);
    StartCoroutine(InfinityMode());
  }
}

void IngameUI::ILoveGame() {
  iLoveGame = 0;
  if (objSpeech) objSpeech->SetActive(false);
}

void IngameUI::MenuActiveTrue() { Invoke("JustActiveTrueMenu", 2.0f); }

void IngameUI::JustActiveTrueMenu() {
  if (menus) menus->SetActive(true);
}

bool IngameUI::paused() const { return pausePopup && pausePopup->IsVisible(); }

void IngameUI::Btn_Pause() {
  if (ended_ || leaving_) return;  // the stage is over: nothing to pause
  SetPause(!paused());
}

void IngameUI::Btn_Resume() { SetPause(false); }

void IngameUI::Btn_Controls() {
  if (controlPopup && paused()) {
    controlPopup->Show();
    controlPopup->gameObject()->transform()->SetAsLastSibling();
  }
}

void IngameUI::SetPause(bool open) {
  if (!pausePopup) return;
  if (open) {
    pausePopup->Show();
  } else {
    pausePopup->Hide();
    if (controlPopup) controlPopup->Hide();
  }
  if (pauseShade) pauseShade->SetActive(open);
  RefreshInput();
}

void IngameUI::RefreshInput() {
  if (!board) return;
  bool open = (pausePopup && pausePopup->IsVisible()) || ended_;
  board->SetInputEnabled(!open);
}

}  // namespace tisa::ui
