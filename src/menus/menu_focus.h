#pragma once
// Keyboard control of a menu: Tab and Shift+Tab (and the arrow keys the screen leaves free)
// move a visible focus ring between the buttons a player can press now: those of the open
// pop-up on top, or of the screen when none is open; Enter (or Space) presses the focused
// button. A pop-up that closes gives the focus back to the button that was focused before it
// opened. The mouse hides the ring until a key is used again.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"

namespace tisa::menus {

class MenuFocus : public engine::Component {
 public:
  // The ring drawn around the focused button (on the top overlay).
  engine::Ref<engine::Image> ring;
  // Left and right move the focus too (off in the chapter selects, which turn pages with
  // them); asked every frame, so a screen can take them back while a list is open.
  std::function<bool()> horizontalArrows = [] { return true; };
  // Up and down move the focus (off where a screen uses them).
  std::function<bool()> verticalArrows = [] { return true; };

  void Update() override;
  void LateUpdate() override;

  engine::Button* focused() const { return focus_.get(); }
  // The buttons the focus can move between now, in reading order.
  std::vector<engine::Button*> Candidates() const;
  void Focus(engine::Button* b);

 private:
  engine::PopupPanel* TopPopup() const;
  void Move(int dx, int dy);
  void Step(int delta);
  engine::Ref<engine::Button> focus_;
  std::vector<std::pair<engine::Ref<engine::PopupPanel>, engine::Ref<engine::Button>>> remembered_;
  engine::Ref<engine::PopupPanel> lastTop_;
  bool keyboard_ = false;
};

}  // namespace tisa::menus
