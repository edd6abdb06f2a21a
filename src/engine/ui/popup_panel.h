#pragma once
// A pop-up panel: Show() switches the panel's object on and grows and fades it in; Hide()
// shrinks and fades it out and switches the object off when the animation ends. Both take
// `duration` seconds and drive the object's scale and a CanvasGroup (added when missing).
// The panel counts as visible from Show until Hide: IsVisible() is true while the object is
// active and not closing, so a panel switched off by other code is not visible either.
// While it closes, the panel's controls take no presses.
//
//   PopupPanel* pause = panelObject->AddComponent<PopupPanel>();
//   panelObject->SetActive(false);      // scenes build their pop-ups hidden
//   pause->Show();

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"

namespace tisa::engine {

class CanvasGroup;

class PopupPanel : public Component {
 public:
  float duration = 0.15f;
  // Scale (a factor of the panel's own scale) at the closed end of the animation.
  float closedScale = 0.85f;

  // Opens the panel (nothing when it is already open; reverses a closing panel).
  void Show();
  // Closes the panel (nothing when it is already hidden or closing).
  void Hide();
  // Open, or opening: from Show until Hide (and while the object is active).
  bool IsVisible() const;
  // Is the open or close animation still running?
  bool IsAnimating() const;

  void OnDisable() override;

 private:
  CanvasGroup* Group();
  void CaptureRestScale();
  void KillTweens();
  void Animate(float toAlpha, float toScale, Ease ease);
  bool closing_ = false;
  bool restKnown_ = false;
  Vector3 restScale_{1, 1, 1};
  TweenHandle alphaTween_, scaleTween_;
};

}  // namespace tisa::engine
