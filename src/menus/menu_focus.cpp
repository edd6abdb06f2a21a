#include "menus/menu_focus.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/core/rect_transform.h"

namespace tisa::menus {
using namespace engine;

namespace {

Rect WorldRectOf(const Button* b) {
  if (auto* rt = dynamic_cast<RectTransform*>(b->transform())) return rt->WorldRect();
  Vector3 p = b->transform()->position();
  return {p.x, p.y, 0, 0};
}

bool Visible(const Transform* t) {
  for (; t; t = t->parent())
    for (auto* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled() && (g->alpha <= 0.01f || !g->blocksRaycasts)) return false;
  return true;
}

bool Under(const Transform* t, const Transform* ancestor) { return t == ancestor || t->IsChildOf(ancestor); }

}  // namespace

PopupPanel* MenuFocus::TopPopup() const {
  // The pop-up drawn last (latest in the tree) among the open ones is on top.
  PopupPanel* top = nullptr;
  for (PopupPanel* p : gameObject()->world().FindObjectsOfType<PopupPanel>())
    if (p->IsVisible() && Visible(p->transform())) top = p;
  return top;
}

std::vector<Button*> MenuFocus::Candidates() const {
  World& w = gameObject()->world();
  std::vector<Button*> out;
  for (Dropdown* d : w.FindObjectsOfType<Dropdown>())
    if (d->IsExpanded()) {
      for (Button* b : d->itemButtons()) out.push_back(b);
      return out;
    }
  PopupPanel* top = TopPopup();
  std::vector<PopupPanel*> open;
  for (PopupPanel* p : w.FindObjectsOfType<PopupPanel>())
    if (p->gameObject()->activeInHierarchy()) open.push_back(p);
  for (Button* b : w.FindObjectsOfType<Button>()) {
    if (!b->enabled() || !b->IsInteractable() || !b->gameObject()->activeInHierarchy()) continue;
    if (!Visible(b->transform())) continue;
    // Only what is on the screen (the pages beside the one shown are off it).
    Rect r = WorldRectOf(b);
    Vector2 c = r.center();
    if (c.x < -kDesignWidth / 2 || c.x > kDesignWidth / 2 || c.y < -kDesignHeight / 2 || c.y > kDesignHeight / 2) continue;
    if (top) {
      if (!Under(b->transform(), top->transform())) continue;
    } else {
      bool inPopup = false;
      for (PopupPanel* p : open) inPopup = inPopup || Under(b->transform(), p->transform());
      if (inPopup) continue;
    }
    out.push_back(b);
  }
  std::stable_sort(out.begin(), out.end(), [](Button* a, Button* b) {
    Rect ra = WorldRectOf(a), rb = WorldRectOf(b);
    float ya = ra.y + ra.height / 2, yb = rb.y + rb.height / 2;
    if (std::fabs(ya - yb) > 24) return ya > yb;  // rows from the top
    return ra.x < rb.x;
  });
  return out;
}

void MenuFocus::Focus(Button* b) { focus_ = b; }

void MenuFocus::Step(int delta) {
  auto c = Candidates();
  if (c.empty()) return;
  auto it = std::find(c.begin(), c.end(), focus_.get());
  int i = it == c.end() ? (delta > 0 ? -1 : 0) : int(it - c.begin());
  i = (i + delta + int(c.size())) % int(c.size());
  focus_ = c[size_t(i)];
}

void MenuFocus::Move(int dx, int dy) {
  auto c = Candidates();
  if (c.empty()) return;
  Button* from = focus_.get();
  if (!from || std::find(c.begin(), c.end(), from) == c.end()) {
    focus_ = c.front();
    return;
  }
  Vector2 p = WorldRectOf(from).center();
  Button* best = nullptr;
  float bestScore = 1e30f;
  for (Button* b : c) {
    if (b == from) continue;
    Vector2 q = WorldRectOf(b).center();
    float along = dx != 0 ? (q.x - p.x) * float(dx) : (q.y - p.y) * float(dy);
    float across = dx != 0 ? std::fabs(q.y - p.y) : std::fabs(q.x - p.x);
    if (along <= 1) continue;
    float score = along + across * 2.5f;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (best) focus_ = best;
}

void MenuFocus::Update() {
  Input& in = gameObject()->world().input();
  // A pop-up opening keeps the focus it was opened from; closing gives it back.
  PopupPanel* top = TopPopup();
  if (top != lastTop_.get()) {
    bool known = false;
    for (auto& [p, b] : remembered_) known = known || p.get() == top;
    if (top && !known) remembered_.push_back({top, focus_});
    for (size_t i = 0; i < remembered_.size();) {
      PopupPanel* p = remembered_[i].first.get();
      if (!p || !p->IsVisible()) {
        if (Button* back = remembered_[i].second.get()) focus_ = back;
        remembered_.erase(remembered_.begin() + long(i));
      } else {
        ++i;
      }
    }
    lastTop_ = top;
  }
  if (in.GetMouseButtonDown()) keyboard_ = false;
  bool shift = in.GetKey(SDLK_LSHIFT) || in.GetKey(SDLK_RSHIFT);
  bool used = false;
  if (in.GetKeyDown(SDLK_TAB)) {
    Step(shift ? -1 : 1);
    used = true;
  }
  if (verticalArrows && verticalArrows()) {
    if (in.GetKeyDown(SDLK_UP)) Move(0, 1), used = true;
    if (in.GetKeyDown(SDLK_DOWN)) Move(0, -1), used = true;
  }
  if (horizontalArrows && horizontalArrows()) {
    if (in.GetKeyDown(SDLK_LEFT)) Move(-1, 0), used = true;
    if (in.GetKeyDown(SDLK_RIGHT)) Move(1, 0), used = true;
  }
  if (used) keyboard_ = true;
  auto c = Candidates();
  if (focus_ && std::find(c.begin(), c.end(), focus_.get()) == c.end()) focus_ = nullptr;
  if ((in.GetKeyDown(SDLK_RETURN) || in.GetKeyDown(SDLK_KP_ENTER) || in.GetKeyDown(SDLK_SPACE)) &&
      !in.GetKey(SDLK_LALT) && !in.GetKey(SDLK_RALT)) {
    if (!focus_ && !c.empty()) {
      focus_ = c.front();
      keyboard_ = true;
    } else if (Button* b = focus_.get()) {
      keyboard_ = true;
      b->Press();
    }
  }
}

void MenuFocus::LateUpdate() {
  Image* r = ring.get();
  if (!r) return;
  Button* b = focus_.get();
  bool show = keyboard_ && b && b->gameObject()->activeInHierarchy();
  r->gameObject()->SetActive(show);
  if (!show) return;
  auto* rt = dynamic_cast<RectTransform*>(r->transform());
  Rect wr = WorldRectOf(b);
  if (!rt) return;
  // The ring's parent is a full-screen overlay: world points are design pixels from the centre.
  Transform* parent = rt->parent();
  Vector3 c = parent ? parent->InverseTransformPoint({wr.center().x, wr.center().y, 0}) : Vector3{wr.center()};
  rt->SetAnchoredPosition({c.x, c.y});
  rt->SetSizeDelta({wr.width + 28, wr.height + 28});
}

}  // namespace tisa::menus
