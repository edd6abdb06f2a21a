#include "ui/page_effects.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/core/rect_transform.h"
#include "game/manager.h"

namespace tisa::ui {
using namespace engine;

namespace {
RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }
}  // namespace

// ---------------------------------------------------------------- FallingWeather

void FallingWeather::Start() {
  if (pictures.empty()) return;
  for (int i = 0; i < count; ++i) {
    GameObject* o = gameObject()->world().CreateObject("Particle", transform(), true);
    Rt(o)->Anchor({0.5f, 0.5f}, {}, size);
    Image* img = o->AddComponent<Image>();
    img->SetSprite(pictures[size_t(i) % pictures.size()]);
    img->raycastTarget = false;
    Part p{o, 0, 0, 0, 0, 0};
    Place(p, false);
    parts_.push_back(p);
  }
}

void FallingWeather::Place(Part& p, bool top) {
  Rect r = Rt(gameObject())->rect();
  p.x = Random::Range(r.x, r.x + r.width);
  p.y = top ? r.y + r.height + size.y : Random::Range(r.y, r.y + r.height);
  p.speed = fallSpeed * Random::Range(0.7f, 1.3f);
  p.phase = Random::Range(0.0f, 6.28f);
  p.turn = spin * Random::Range(-1.0f, 1.0f);
}

void FallingWeather::Update() {
  Rect r = Rt(gameObject())->rect();
  float dt = Time::deltaTime();
  float slant = std::tan(angle * kDeg2Rad);
  for (Part& p : parts_) {
    GameObject* o = p.object.get();
    if (!o) continue;
    p.y -= p.speed * dt;
    p.x -= p.speed * dt * slant;
    p.phase += dt * 1.7f;
    if (p.y < r.y - size.y) Place(p, true);
    if (p.x < r.x - size.x) p.x += r.width + size.x;
    Rt(o)->SetAnchoredPosition({p.x + std::sin(p.phase) * drift, p.y});
    Vector3 e = o->transform()->localEulerAngles();
    o->transform()->SetLocalEulerAngles({e.x, e.y, spin != 0 ? e.z + p.turn * dt : angle});
  }
}

// ---------------------------------------------------------------- ChatperFx and Blood

Blood::Blood() { RegisterMethod("Next", [this] { Next(); }); }

void Blood::Next() {
  if (chatperFx) chatperFx->Blood();
  gameObject()->SetActive(false);
}

void ChatperFx::Refresh() {
  if (!horizontalScroll) return;
  int page = horizontalScroll->CurrentPage();
  if (page == currentScreen) return;
  currentScreen = page;
  if (currentFx) currentFx->SetActive(false);
  currentFx = nullptr;
  // The splashes stop whenever the page leaves the red night, locked chapter or not.
  if (page != 8) BloodOff();
  // A page without a chapter button of its own (the epilogue page) has no weather, and a
  // locked chapter shows none.
  int entry = page == 0 ? 0 : page - 1;
  if (entry < 0 || entry >= int(chapterButtons.size())) return;
  Button* button = chapterButtons[size_t(entry)].get();
  if (!button || !button->interactable) return;
  GameObject* show = nullptr;
  if (page == 2) show = rainFx.get();
  else if (page == 4 || page == 5) show = sakuraFx.get();
  else if (page == 6) show = snowFx.get();
  else if (page == 8) Blood();
  if (show) {
    show->SetActive(true);
    currentFx = show;
  }
}

void ChatperFx::Blood() {
  if (bloodfxlist.empty()) return;
  current = current % int(bloodfxlist.size());
  GameObject* splash = bloodfxlist[size_t(current)].get();
  current = (current + 1) % int(bloodfxlist.size());
  if (!splash) return;
  float vx = Random::Range(0.3f, 0.71f), vy = Random::Range(0.3f, 0.71f);
  float angle = Random::Range(0.0f, 360.0f);
  // The splash sits on the overlay canvas: the viewport point in design pixels from the centre.
  if (auto* rt = dynamic_cast<RectTransform*>(splash->transform()))
    rt->SetAnchoredPosition({(vx - 0.5f) * kDesignWidth, (vy - 0.5f) * kDesignHeight});
  splash->transform()->SetLocalEulerAngles({0, 0, angle});
  splash->SetActive(false);
  splash->SetActive(true);
  if (splashSound) splashSound->Play();
}

void ChatperFx::BloodOff() {
  for (auto& b : bloodfxlist)
    if (GameObject* o = b.get(); o && o->activeSelf()) o->SetActive(false);
}

// ---------------------------------------------------------------- DojangPool

void DojangPool::Start() {
  int slots = std::min(9, transform()->childCount());
  for (int i = 0; i < slots; ++i) {
    Transform* slot = transform()->GetChild(i);
    if (slot->childCount() < 2 || slot->GetChild(1)->gameObject()->activeSelf()) continue;
    if (!dojang) continue;
    GameObject* stamp = gameObject()->world().Instantiate(dojang, slot);
    stamp->transform()->SetLocalPosition({50, 50, 0});
    stamp->SetActive(false);
    dojangList.push_back(stamp->transform());
  }
  started_ = true;
  StartCoroutine(Stamping());
}

void DojangPool::OnEnable() {
  if (started_) StartCoroutine(Stamping());
}

void DojangPool::DojangClose() {
  for (auto& t : dojangList)
    if (t) t->gameObject()->SetActive(false);
}

void DojangPool::Stamp(Transform* t) {
  t->gameObject()->SetActive(true);
  Vector3 s = t->localScale();
  gameObject()->world().tweens().PunchScale(t, s * 2, 0.5f, 5, 1);
  if (audioSource) audioSource->Play();
}

Routine DojangPool::Stamping() {
  for (size_t i = 0; i + 1 < dojangList.size(); ++i) {
    if (Transform* t = dojangList[i].get()) Stamp(t);
    co_await WaitSeconds(0.1f);
  }
  auto data = game::Manager::Instance()->GetUserData();
  int progress = data ? data->currentDLCStage : 1;
  if (dojangList.size() == 9 && finalStageThisChapter < progress)
    if (Transform* t = dojangList[8].get()) Stamp(t);
}

// ---------------------------------------------------------------- ClearDojang

ClearDojang::ClearDojang() { RegisterMethod("Show", [this] { Show(); }); }

void ClearDojang::Start() { Invoke("Show", 2.0f); }

void ClearDojang::Show() {
  if (renderer) renderer->color = Color::White();
  Vector3 s = transform()->localScale();
  gameObject()->world().tweens().PunchScale(transform(), s * 2, 0.5f, 5, 1);
  if (audioSource) audioSource->Play();
}

// ---------------------------------------------------------------- EchoEff

void EchoEff::LateUpdate() {
  if (timeBtwSpawns <= 0) {
    if (echo) {
      GameObject* copy = gameObject()->world().Instantiate(echo, nullptr);
      copy->transform()->SetPosition(transform()->position());
      copy->transform()->SetLocalEulerAngles({});
      gameObject()->world().Destroy(copy, 8);
    }
    timeBtwSpawns = startTimeBtwSpawns;
  } else {
    timeBtwSpawns -= Time::deltaTime();
  }
}

}  // namespace tisa::ui
