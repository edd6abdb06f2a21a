#include "menus/lobby_manager.h"

#include <SDL_keycode.h>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/settings_store.h"
#include "engine/core/rect_transform.h"
#include "game/manager.h"
#include "game/run_options.h"
#include "game/scene_names.h"
#include "game/stage_code.h"
#include "menus/window_memory.h"

namespace tisa::menus {
using namespace engine;
using game::Manager;
namespace scene = game::scene;

LobbyManager::LobbyManager() {
  RegisterMethod("OpenChapter", [this] { OpenChapter(); });
  RegisterMethod("ShowPrevNextUI", [this] { ShowPrevNextUI(); });
}

void LobbyManager::Awake() {
  Manager* m = Manager::Instance();
  userData = m->GetUserData();
  if (!userData) userData = std::make_shared<game::UserData>(game::UserData::NewRecord());
  const std::string& name = gameObject()->world().activeSceneName();
  kind_ = name == scene::SelectBonus ? SelectKind::Bonus
          : name == scene::DLCSelectChapter ? SelectKind::Block
                                            : SelectKind::Story;
  ScrollPlan plan = PlanScroll(kind_, *userData);
  switch (kind_) {
    case SelectKind::Story: getIntClearChapter = StoryClearChapter(*userData); break;
    case SelectKind::Bonus: getIntClearChapter = BonusClearChapter(*userData); break;
    case SelectKind::Block: getIntClearChapter = BlockClearChapter(userData->currentDLCStage); break;
  }
  if (scrollSnap) scrollSnap->startingScreen = plan.startPage;
  const auto& chapters = kind_ == SelectKind::Bonus ? userData->bonusChapterList : userData->chapterList;
  for (size_t c = 0; c < clearStamps.size(); ++c)
    if (clearStamps[c] && ChapterCleared(chapters, int(c))) clearStamps[c]->SetActive(true);
  if (kind_ == SelectKind::Story) OpenEpilogue();
  if (kind_ == SelectKind::Block && getIntClearChapter <= 0 && prevButton) prevButton->interactable = false;
}

void LobbyManager::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  camera = Camera::main();
  Invoke("OpenChapter", 0.1f);
  if (kind_ == SelectKind::Block) {
    intStarCount = BlockCounter(userData->currentDLCStage);
    if (txtStarCount) txtStarCount->SetText(std::to_string(intStarCount));
  } else {
    SetStarCount();
  }
  if (pologue) {
    pologue->SetDirectAudioMute(0, PlayerPrefs::GetString("isBGMOn") != "true");
  } else {
    Log("프롤로그 안넣었음. 보너스씬이라면 안넣어두됨");
  }
  SetResolution();
  Manager* m = Manager::Instance();
  if (!m->isSelectChapter) {
    StartCoroutine(ShowChapters());
  } else {
    // Back from a chapter's whole story: its page and its pop-up again.
    // Block-slide pages run from chapter 4 down to chapter 1.
    int page = kind_ == SelectKind::Block ? kBlockChapters - m->SelectStroy : m->SelectStroy;
    if (scrollSnap) scrollSnap->startingScreen = page;
    int c = m->SelectStroy - 1;
    if (kind_ == SelectKind::Story) Btn_UpdateLobby(c);
    else if (kind_ == SelectKind::Bonus) Btn_UpdateLobbyForBonus(c);
    else Btn_UpdateLobbyForDLC(c);
    m->isSelectChapter = false;
    scrolled_ = true;
  }
}

Routine LobbyManager::ShowChapters() {
  co_await WaitSeconds(0.15f);
  ScrollPlan plan = PlanScroll(kind_, *userData);
  for (int i = 0; i < plan.steps; ++i) {
    if (scrollSnap) {
      if (plan.forward) scrollSnap->NextScreen();
      else scrollSnap->PreviousScreen();
    }
    co_await WaitSeconds(0.15f);
  }
  scrolled_ = true;
}

void LobbyManager::OpenChapter() {
  auto open = [&](int i) {
    if (i < 0 || i >= int(chapterButtons.size())) return;
    Button* b = chapterButtons[size_t(i)].get();
    if (!b) return;
    b->interactable = true;
    if (auto* img = b->gameObject()->GetComponent<Image>()) img->color = Color::White();
    if (b->transform()->childCount() > 0) b->transform()->GetChild(0)->gameObject()->SetActive(false);
  };
  int stars = Manager::Instance()->GetAllStarCount();
  switch (kind_) {
    case SelectKind::Story:
      for (int i = 0; i < OpenStoryChapters(*userData); ++i) open(i);
      break;
    case SelectKind::Block:
      for (int i = 0; i < OpenBlockChapters(userData->currentDLCStage); ++i) open(i);
      break;
    case SelectKind::Bonus: {
      Ref<Text> labels[3] = {needStarChpater1, needStarChpater2, needStarChpater3};
      for (int k = 0; k < kBonusChapters; ++k) {
        if (labels[k]) labels[k]->SetText(BonusNeedText(stars, k));
      }
      for (int k = kBonusChapters - 1; k >= 0; --k) {
        if (!BonusChapterOpen(stars, k)) continue;
        open(k);
        if (labels[k] && labels[k]->transform()->parent()) labels[k]->transform()->parent()->gameObject()->SetActive(false);
      }
      break;
    }
  }
}

void LobbyManager::OpenStage(int index, bool open) {
  if (index < 0 || index >= int(LockTargets.size())) {
    LogWarning("no stage button " + std::to_string(index));
    return;
  }
  Image* lock = LockTargets[size_t(index)].get();
  if (!lock || !open) return;
  Transform* parent = lock->transform()->parent();
  if (parent) {
    if (auto* b = parent->gameObject()->GetComponent<Button>()) b->interactable = true;
    if (auto* img = parent->gameObject()->GetComponent<Image>()) img->color = Color::White();
  }
  lock->gameObject()->SetActive(false);
}

void LobbyManager::ShowStars(int index, int stars) {
  if (index < 0 || index >= int(starViews.size())) return;
  Image* view = starViews[size_t(index)].get();
  if (!view) return;
  if (stars <= 0) {
    view->color = Color::Clear();
    return;
  }
  view->color = Color::White();
  view->sprite = starSprits[size_t(std::min(stars, 3) - 1)];
}

void LobbyManager::Btn_UpdateLobby(int c) {
  if (c < 0 || c >= kStoryChapters) {
    LogWarning("no story chapter " + std::to_string(c));
    return;
  }
  int n = testMode_ ? kStagesPerChapter : OpenStoryStages(*userData, c);
  for (int s = 0; s < n; ++s) {
    ShowStars(c * 9 + s, StarsOf(userData->chapterList, c, s));
    OpenStage(c * 9 + s, true);
  }
  if (c == Chapter9 && (testMode_ || ExtraStageOpen(*userData, Manager::Instance()->GetAllStarCount())))
    OpenStage(int(LockTargets.size()) - 1, true);
  if (c < int(uiPopups.size()) && uiPopups[size_t(c)]) uiPopups[size_t(c)]->Show();
}

void LobbyManager::Btn_UpdateLobbyForBonus(int c) {
  if (c < 0 || c >= kBonusChapters) {
    LogWarning("no bonus chapter " + std::to_string(c));
    return;
  }
  int n = testMode_ ? kStagesPerChapter : OpenBonusStages(*userData, c);
  for (int s = 0; s < n; ++s) {
    ShowStars(c * 9 + s, StarsOf(userData->bonusChapterList, c, s));
    OpenStage(c * 9 + s, true);
  }
  if (c < int(uiPopups.size()) && uiPopups[size_t(c)]) uiPopups[size_t(c)]->Show();
}

void LobbyManager::Btn_UpdateLobbyForDLC(int c) {
  if (c < 0 || c >= kBlockChapters) {
    LogWarning("no block-slide chapter " + std::to_string(c));
    return;
  }
  int n = testMode_ ? kBlockStages : OpenBlockStages(userData->currentDLCStage);
  for (int i = 0; i < n; ++i) OpenStage(i, true);
  if (c < int(uiPopups.size()) && uiPopups[size_t(c)]) uiPopups[size_t(c)]->Show();
}

void LobbyManager::OpenEpilogue() {
  if (!epilogue || !(testMode_ || EpilogueOpen(*userData))) return;
  if (auto* b = epilogue->GetComponent<Button>()) b->interactable = true;
  if (auto* img = epilogue->GetComponent<Image>()) img->color = Color::White();
  if (epilogue->transform()->childCount() > 0) epilogue->transform()->GetChild(0)->gameObject()->SetActive(false);
}

void LobbyManager::Btn_LoadGame(const std::string& stageCode) {
  Log("stage button " + stageCode);
  Manager::Instance()->LoadGame(stageCode);
}

void LobbyManager::Btn_ChapterAllStrory(int n) {
  std::string name = ChapterStoryName(kind_, n);
  Manager* m = Manager::Instance();
  m->SelectStroy = n;
  m->isSelectChapter = true;
  m->currentStory = name;  // the story's music follows its name
  m->GetGallarySubtitle(name, "start");
  gameObject()->world().LoadScene(scene::VideoTest);
}

void LobbyManager::Btn_BackToMainmenu() { gameObject()->world().LoadSceneAsync(scene::MainMenu); }

void LobbyManager::SetStarCount() {
  if (txtStarCount) txtStarCount->SetText(StarCounterText(Manager::Instance()->GetAllStarCount()));
}

void LobbyManager::SetResolution() { WindowMemory::ApplyStored(Manager::Instance()->mode); }

void LobbyManager::ShowPrevNextUI() {
  for (Button* b : {prevButton.get(), nextButton.get()}) {
    if (!b) continue;
    if (auto* img = b->gameObject()->GetComponent<Image>())
      img->color = b->IsInteractable() ? Color{1, 0, 0, 0.6f} : Color{1, 0, 0, 0};
  }
}

bool LobbyManager::AnyStagePopupOpen() const {
  for (const auto& p : uiPopups)
    if (p && p->IsVisible()) return true;
  for (const auto& v : videoPopups)
    if (v && v->panel && v->panel->IsVisible()) return true;
  return false;
}

void LobbyManager::ShowInkEffect() {
  Input& in = gameObject()->world().input();
  Vector2 screen = in.mousePosition();
  mousePosition = ScreenToWorld(screen) + Vector3{0, 0, 10};
  if (!inkPrefab) return;
  GameObject* ink = gameObject()->world().Instantiate(inkPrefab, inkLayer ? inkLayer.get() : nullptr);
  if (auto* rt = dynamic_cast<RectTransform*>(ink->transform()))
    rt->SetAnchoredPosition({screen.x - kDesignWidth / 2, screen.y - kDesignHeight / 2});
  else
    ink->transform()->SetPosition(mousePosition);
  gameObject()->world().Destroy(ink, 1.0f);
}

void LobbyManager::TestMode_AllStageRele() {
  Log("tester: every stage of this select is open for this visit");
  testMode_ = true;
  for (size_t i = 0; i < LockTargets.size(); ++i) OpenStage(int(i), true);
  for (auto& b : chapterButtons) {
    if (!b) continue;
    b->interactable = true;
    if (auto* img = b->gameObject()->GetComponent<Image>()) img->color = Color::White();
    if (b->transform()->childCount() > 0) b->transform()->GetChild(0)->gameObject()->SetActive(false);
  }
  OpenEpilogue();
}

void LobbyManager::CatchMeIfYouCan() {
  if (!game::GetRunOptions().tester) return;
  Input& in = gameObject()->world().input();
  if (in.GetKeyDown(SDLK_o) || in.touchCount() == 2) {
    justTime = 0;
    canyou = 0;
    nowYouCan = true;
  }
  if (!nowYouCan) return;
  justTime += Time::deltaTime();
  if (in.touchCount() == 3) ++canyou;
  if (canyou > 5 && justTime <= 5) {
    TestMode_AllStageRele();
    nowYouCan = false;
  } else if (justTime > 5) {
    nowYouCan = false;
  }
}

void LobbyManager::Update() {
  Input& in = gameObject()->world().input();
  if (in.GetKeyUp(SDLK_ESCAPE)) {
    bool closed = false;
    for (auto& v : videoPopups) {
      if (!closed && v && v->panel && v->panel->IsVisible()) {
        v->Close();
        closed = true;
      }
    }
    for (auto& p : uiPopups) {
      if (closed) break;
      if (p && p->IsVisible()) {
        p->Hide();
        closed = true;
        break;
      }
    }
    if (!closed) gameObject()->world().LoadScene(scene::LoadingAsync);
  }
  // A/D and the arrows turn the pages while no stage pop-up is open.
  if (scrollSnap && !AnyStagePopupOpen()) {
    if (in.GetKeyDown(SDLK_a) || in.GetKeyDown(SDLK_LEFT)) scrollSnap->PreviousScreen();
    if (in.GetKeyDown(SDLK_d) || in.GetKeyDown(SDLK_RIGHT)) scrollSnap->NextScreen();
  }
  if (in.GetMouseButtonDown()) ShowInkEffect();
  Invoke("ShowPrevNextUI", 1.5f);
  CatchMeIfYouCan();
}

}  // namespace tisa::menus
