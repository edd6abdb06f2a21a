#pragma once
// A pressable interface control. A click (press and release on the button without a drag)
// runs every handler in `onClick`, in order, while the button is interactable: its own
// `interactable` flag is set and no CanvasGroup above it has switched interaction off.
// The target graphic is tinted for the normal, highlighted (pointer over it), pressed and
// disabled states through Graphic::tint, so the graphic's own colour stays the game's; while
// held down the button shrinks slightly.
//
//   Button* b = o->AddComponent<Button>();
//   b->AddListener([this] { Btn_ReStart(); });

#include <functional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/core/world.h"

namespace tisa::engine {

class Transform;

// Does every enabled CanvasGroup on `t` and above it allow interaction?
bool GroupsAllowInteraction(const Transform* t);

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  std::vector<std::function<void()>> onClick;
  // Pressable flag; a button that is not interactable shows the disabled tint and ignores presses.
  bool interactable = true;
  // The graphic tinted by state; null: the first Graphic on this object (taken when first needed).
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Seconds a tint change takes (0: at once).
  float fadeDuration = 0.1f;
  // Scale factor while held down (1: no press animation).
  float pressedScale = 0.95f;

  // Adds a click handler.
  void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
  // Removes every click handler.
  void RemoveAllListeners() { onClick.clear(); }
  // Presses the button from code: runs the handlers when interactable; false otherwise.
  bool Press();
  // Interactable flag and every CanvasGroup above (and on) this object allowing interaction.
  bool IsInteractable() const;
  // The state the tint follows this frame.
  State state() const;
  // The graphic that is tinted (the target graphic, or the first Graphic on the object).
  Graphic* graphic() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  // Runs before the click handlers of an accepted press (toggles and drop-downs act here).
  virtual void OnPress() {}

 private:
  Color StateColor(State s) const;
  void ReleaseScale();
  void SnapTint();
  Color fadeFrom_, fadeTo_;
  float fade_ = 1;
  bool hovered_ = false;
  bool held_ = false;
  bool scaled_ = false;
  Vector3 restScale_{1, 1, 1};
  mutable std::vector<Ref<CanvasGroup>> groups_;  // the groups above, for IsInteractable
  mutable uint64_t groupsVersion_ = 0;
};

}  // namespace tisa::engine
