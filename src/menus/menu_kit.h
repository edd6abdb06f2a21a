#pragma once
// Small builders the menu scenes share: interface objects placed from their parent's
// centre, pictures, localised labels, picture and caption buttons, pop-ups with a dimmed
// backdrop, and the colours of the menus.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "engine/core/rect_transform.h"
#include "engine/core/component.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace tisa::menus::kit {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::PopupPanel;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;

inline constexpr Color kInk = Color::Hex(0x3b2a20);
inline constexpr Color kPaper = Color::Hex(0xfbf6ea);
inline constexpr Color kGold = Color::Hex(0xe0a526);
// The grey of a closed gallery entry or a locked chapter.
inline constexpr Color kGrey{0.1226f, 0.1226f, 0.1226f, 1};

inline RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

// An interface object centred at `pos` (from the parent's centre) with `size`.
GameObject* Ui(std::string name, Transform* parent, Vector2 pos, Vector2 size);
// The same, stretched over the parent.
GameObject* Fill(std::string name, Transform* parent);
// An object with a picture ("Image/menus/..."); an empty path gives a flat `color`.
Image* Picture(std::string name, Transform* parent, std::string_view path, Vector2 pos, Vector2 size,
               Color color = Color::White());
// A label showing the interface string `key` in the player's language.
Text* Label(std::string name, Transform* parent, std::string key, int fontSize, Vector2 pos, Vector2 size,
            Color color = kInk);
// Keeps a label inside its box: when its text or language changes, the font is the largest
// from `maxSize` down to `minSize` at which every line fits (long words in some languages).
class FitText : public engine::Component {
 public:
  int maxSize = 32;
  int minSize = 22;
  void LateUpdate() override;
  // Fits now; false when even the smallest size overflows.
  bool Fit();

 private:
  std::string text_, language_;
};

// A label with a fixed text (numbers, counters).
Text* Plain(std::string name, Transform* parent, std::string text, int fontSize, Vector2 pos, Vector2 size,
            Color color = kInk);
// A button drawn by a picture.
Button* PictureButton(std::string name, Transform* parent, std::string_view picture, Vector2 pos, Vector2 size,
                      std::function<void()> onClick);
// A button: a picture plate with a localised caption (the caption's box is the plate less
// `inset` on each side).
Button* CaptionButton(std::string name, Transform* parent, std::string_view plate, std::string key, Vector2 pos,
                      Vector2 size, int fontSize, std::function<void()> onClick, float inset = 24,
                      Color textColor = kInk);
// A pop-up: a full-screen dimmed backdrop (which takes the pointer) with a panel picture of
// `size` in the middle; built hidden. The panel object is the pop-up's child "Panel".
PopupPanel* Popup(std::string name, Transform* parent, std::string_view panelPicture, Vector2 size);
// The panel inside a pop-up built by Popup.
Transform* PanelOf(PopupPanel* popup);

// Shows `path` on `image`, or `fallback` when that picture cannot be loaded (the loader logs it).
void SetPictureOr(Image* image, std::string_view path, std::string_view fallback);

// The button's picture at full white and pressable (a chapter or stage that opens), or
// greyed and not pressable; `lock` (may be null) hidden when open.
void SetOpen(Button* button, bool open, GameObject* lock);

}  // namespace tisa::menus::kit
