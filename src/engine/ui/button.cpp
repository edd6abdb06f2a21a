#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace tisa::engine {
bool GroupsAllowInteraction(const Transform* t) {
  for (; t; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  // The groups above the button are looked up again only when the tree changes shape; their
  // flags are read live.
  World& world = gameObject()->world();
  if (groupsVersion_ != world.treeVersion()) {
    groups_.clear();
    for (const Transform* t = transform(); t; t = t->parent())
      for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) groups_.emplace_back(g);
    groupsVersion_ = world.treeVersion();
  }
  for (const Ref<CanvasGroup>& g : groups_)
    if (g && g->enabled() && !g->interactable) return false;
  return true;
}

Button::State Button::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (held_ && hovered_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

Graphic* Button::graphic() const { return targetGraphic ? targetGraphic.get() : gameObject()->GetComponent<Graphic>(); }

Color Button::StateColor(State s) const {
  switch (s) {
    case State::Normal: return normalColor;
    case State::Highlighted: return highlightedColor;
    case State::Pressed: return pressedColor;
    case State::Disabled: return disabledColor;
  }
  return normalColor;
}

bool Button::Press() {
  if (!IsInteractable() || !gameObject()->activeInHierarchy()) return false;
  OnPress();
  // Handlers may add or remove handlers (or destroy the button): run a copy.
  auto handlers = onClick;
  for (auto& h : handlers)
    if (h) h();
  return true;
}

void Button::SnapTint() {
  fadeTo_ = StateColor(state());
  fade_ = 1;
  if (Graphic* g = graphic()) g->tint = fadeTo_;
}

void Button::OnEnable() { SnapTint(); }

void Button::OnDisable() {
  hovered_ = held_ = false;
  ReleaseScale();
  SnapTint();
}

void Button::Update() {
  Graphic* g = graphic();
  if (!g) return;
  Color want = StateColor(state());
  if (!(want == fadeTo_)) {
    // A new state: fade from the tint shown now.
    fadeFrom_ = g->tint;
    fadeTo_ = want;
    fade_ = 0;
  }
  fade_ = fadeDuration > 0 ? std::min(1.0f, fade_ + Time::unscaledDeltaTime() / fadeDuration) : 1.0f;
  g->tint = Color::Lerp(fadeFrom_, fadeTo_, fade_);
  if (scaled_ && !held_) ReleaseScale();
}

void Button::ReleaseScale() {
  if (!scaled_) return;
  scaled_ = false;
  transform()->SetLocalScale(restScale_);
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  held_ = true;
  if (pressedScale != 1 && !scaled_) {
    scaled_ = true;
    restScale_ = transform()->localScale();
    transform()->SetLocalScale(restScale_ * pressedScale);
  }
}

void Button::OnPointerUp(PointerEventData&) {
  held_ = false;
  ReleaseScale();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnPointerEnter(PointerEventData&) { hovered_ = true; }

void Button::OnPointerExit(PointerEventData&) { hovered_ = false; }

}  // namespace tisa::engine
