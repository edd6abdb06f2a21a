#include "menus/gallery.h"

#include <SDL_keycode.h>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/canvas.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "game/settings_keys.h"
#include "menus/lobby_rules.h"

namespace tisa::menus {
using namespace engine;
using game::Manager;
namespace keys = game::settings;

namespace {
void SetEntry(GameObject* o, bool open, Color grey) {
  if (auto* img = o->GetComponent<Image>()) img->color = open ? Color::White() : grey;
}
}  // namespace

// ---------------------------------------------------------------- Gallary_Illust

void Gallary_Illust::Start() {
  Manager* m = Manager::Instance();
  auto data = m->GetUserData();
  if (data) Log("gallery: clearStage " + data->clearStage);
  if (data) {
    if (auto open = IllustOpen(needStar, needStage, *data, m->GetAllStarCount())) SetEntry(gameObject(), *open, grayBlack);
  }
  if (auto* b = gameObject()->GetComponent<Button>()) b->AddListener([this] { View(); });
}

void Gallary_Illust::View() {
  Image* own = gameObject()->GetComponent<Image>();
  if (illustViewer && own) illustViewer->sprite = own->sprite;
  if (own && own->color == Color::White() && illustPopup) illustPopup->Show();
}

// ---------------------------------------------------------------- Gallary_Story

void Gallary_Story::Start() {
  split.clear();
  auto [n, t] = SplitNameAndType(needStageAndType);
  split = {n, t};
  name = n;
  sceneType = t;
  auto data = Manager::Instance()->GetUserData();
  if (data && !name.empty() && name[0] == 'C') Log("gallery: clearStage " + data->clearStage);
  std::optional<bool> open = data ? StoryEntryOpen(needStageAndType, *data) : std::nullopt;
  if (open) {
    SetEntry(gameObject(), *open, grayBlack);
    if (auto* b = gameObject()->GetComponent<Button>()) b->interactable = *open;
  }
  if (auto* b = gameObject()->GetComponent<Button>()) b->AddListener([this] { Btn_LoadStroy(); });
}

void Gallary_Story::Btn_LoadStroy() {
  Manager* m = Manager::Instance();
  m->GetGallarySubtitle(name, sceneType);
  m->currentStory = name;
  m->isGallary = true;
  gameObject()->world().LoadScene(game::scene::VideoTest);
}

// ---------------------------------------------------------------- Credit

void Credit::Btn_NextCard() {
  for (auto& c : cards)
    if (c) c->SetActive(true);
  StopAllCoroutines();
  StartCoroutine(Cards());
  Manager::Instance()->EnterCredit();
}

Routine Credit::Cards() {
  for (int i = int(cards.size()) - 1; i >= 1; --i) {
    co_await WaitSeconds(showSpeed);
    if (GameObject* c = cards[size_t(i)].get()) c->SetActive(false);
  }
}

void Credit::Btn_StopCard() {
  for (auto& c : cards)
    if (c) c->SetActive(false);
}

// ---------------------------------------------------------------- CreditPopup

void CreditPopup::Awake() {
  if (PlayerPrefs::GetString(keys::kCreditPlay) != "yes") return;
  PopupPanel* p = popup ? popup.get() : gameObject()->GetComponent<PopupPanel>();
  if (p) p->Show();
  Log("CreditPopup.");
  PlayerPrefs::SetString(keys::kCreditPlay, "no");
}

// ---------------------------------------------------------------- Badge

Badge::Badge() { RegisterMethod("CountGallery", [this] { CountGallery(); }); }

void Badge::Start() {
  static const int thresholds[3] = {68, 118, 168};
  int stars = Manager::Instance()->GetAllStarCount();
  for (int k = 1; k <= 3; ++k) {
    const char* key = keys::kBonusBadge[k - 1];
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, keys::kBonusBadgeDefault);
    if (PlayerPrefs::GetString(key) == "true" && stars > thresholds[k - 1]) {
      if (bonusBadge) bonusBadge->color = Color::White();
      if (bonusButton) bonusButton->AddListener([this, k] { OnClickBonus(k); });
    }
  }
  if (returnButton) returnButton->SetActive(false);
  if (gallaryContainer) {
    // The container is switched on unseen so that its entries decide whether they are open.
    if (auto* g = gallaryContainer->GetComponent<CanvasGroup>()) {
      hiddenGroup_ = g;
      shownAlpha_ = g->alpha;
      g->alpha = 0;
      g->blocksRaycasts = false;
    }
    gallaryContainer->SetActive(true);
    counting_ = true;
  }
  Invoke("CountGallery", 0.5f);
}

void Badge::CountGallery() {
  // The pictures are counted while their list is still on (it lies inside the container).
  if (!PlayerPrefs::HasKey(keys::kGalleryOpenCount)) PlayerPrefs::SetInt(keys::kGalleryOpenCount, gallaryOpenCount);
  if (gallaryIllustList) {
    auto images = gallaryIllustList->GetComponentsInChildren<Image>(false);
    for (size_t i = 1; i < images.size(); ++i)
      if (images[i]->color == Color::White()) ++gallaryOpenCount;
  }
  if (gallaryContainer) gallaryContainer->SetActive(false);
  if (CanvasGroup* g = hiddenGroup_.get()) {
    g->alpha = shownAlpha_;
    g->blocksRaycasts = true;
  }
  if (returnButton) returnButton->SetActive(true);
  counting_ = false;
  if (gallaryOpenCount != PlayerPrefs::GetInt(keys::kGalleryOpenCount)) {
    if (gallaryBadge) gallaryBadge->color = Color::White();
    if (gallaryButton && !gallaryBound_) {
      gallaryButton->AddListener([this] { OnClick_Gallary(); });
      gallaryBound_ = true;
    }
  }
  if (afterCount) {
    auto then = std::move(afterCount);
    afterCount = nullptr;
    then();
  }
}

void Badge::OnClickBonus(int k) {
  PlayerPrefs::SetString(keys::kBonusBadge[k - 1], "false");
  if (bonusBadge) bonusBadge->color = Color::Clear();
}

void Badge::OnClick_Gallary() {
  PlayerPrefs::SetInt(keys::kGalleryOpenCount, gallaryOpenCount);
  if (gallaryBadge) gallaryBadge->color = Color::Clear();
}

// ---------------------------------------------------------------- ScrollRectCus

void ScrollRectCus::Start() {
  if (!scrollRect) scrollRect = gameObject()->GetComponent<Scrollbar>();
}

Routine ScrollRectCus::Step(bool forward) {
  if (!scrollRect) co_return;
  auto target = ScrollStepTarget(scrollRect->value(), forward);
  if (!target) co_return;
  while (scrollRect && (forward ? scrollRect->value() <= *target : scrollRect->value() >= *target)) {
    scrollRect->SetValue(scrollRect->value() + (forward ? kScrollTick : -kScrollTick));
    co_await WaitSeconds(0.01f);
  }
}

void ScrollRectCus::Update() {
  Input& in = gameObject()->world().input();
  if (in.GetKeyDown(SDLK_a) || in.GetKeyDown(SDLK_LEFT)) StartCoroutine(Step(false));
  if (in.GetKeyDown(SDLK_d) || in.GetKeyDown(SDLK_RIGHT)) StartCoroutine(Step(true));
}

}  // namespace tisa::menus
