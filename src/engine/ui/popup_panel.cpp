#include "engine/ui/popup_panel.h"

#include "engine/ui/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace tisa::engine {

CanvasGroup* PopupPanel::Group() {
  if (auto* g = gameObject()->GetComponent<CanvasGroup>()) return g;
  return gameObject()->AddComponent<CanvasGroup>();
}

bool PopupPanel::IsVisible() const { return gameObject()->activeSelf() && !closing_; }

bool PopupPanel::IsAnimating() const {
  Tweens& tweens = gameObject()->world().tweens();
  return tweens.IsActive(alphaTween_.id) || tweens.IsActive(scaleTween_.id);
}

void PopupPanel::CaptureRestScale() {
  // The rest scale is the one the panel has when no animation of ours is running.
  if (!restKnown_ || !IsAnimating()) restScale_ = transform()->localScale();
  restKnown_ = true;
}

void PopupPanel::KillTweens() {
  Tweens& tweens = gameObject()->world().tweens();
  tweens.Kill(alphaTween_);
  tweens.Kill(scaleTween_);
  alphaTween_ = scaleTween_ = {};
}

void PopupPanel::Animate(float toAlpha, float toScale, Ease ease) {
  CanvasGroup* group = Group();
  Tweens& tweens = gameObject()->world().tweens();
  Transform* t = transform();
  float fromScale = restScale_.x != 0 ? t->localScale().x / restScale_.x : toScale;
  Vector3 rest = restScale_;
  // The scale may overshoot (OutBack); the fade never does.
  Ease fade = toAlpha > group->alpha ? Ease::OutQuad : Ease::InQuad;
  alphaTween_ = tweens.To(gameObject(), group->alpha, toAlpha, duration, fade, [group](float a) { group->alpha = a; });
  scaleTween_ = tweens.To(gameObject(), fromScale, toScale, duration, ease,
                          [t, rest](float s) { t->SetLocalScale(rest * s); });
}

void PopupPanel::Show() {
  if (IsVisible()) return;
  CanvasGroup* group = Group();
  if (closing_) {
    // Turn round from wherever the closing animation has got to.
    CaptureRestScale();
    KillTweens();
  } else {
    CaptureRestScale();
    KillTweens();
    group->alpha = 0;
    transform()->SetLocalScale(restScale_ * closedScale);
  }
  closing_ = false;
  group->interactable = true;
  gameObject()->SetActive(true);
  Animate(1, 1, Ease::OutBack);
}

void PopupPanel::Hide() {
  if (!IsVisible()) return;
  CaptureRestScale();
  KillTweens();
  closing_ = true;
  CanvasGroup* group = Group();
  group->interactable = false;
  Animate(0, closedScale, Ease::InQuad);
  gameObject()->world().tweens().OnComplete(alphaTween_, [this, group] {
    closing_ = false;
    KillTweens();
    group->alpha = 1;
    group->interactable = true;
    transform()->SetLocalScale(restScale_);
    gameObject()->SetActive(false);
  });
}

void PopupPanel::OnDisable() {
  // Switched off while animating (by us or by other code): settle at rest so the next
  // activation shows the panel whole.
  if (!closing_ && !IsAnimating()) return;
  KillTweens();
  closing_ = false;
  CanvasGroup* group = Group();
  group->alpha = 1;
  group->interactable = true;
  transform()->SetLocalScale(restScale_);
}

}  // namespace tisa::engine
