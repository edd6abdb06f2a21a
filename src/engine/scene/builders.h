#pragma once
// The scene kit: small functions that build the pieces every scene is made of, so a scene
// builder reads like the scene it builds.
//
//   GameObject* canvas = MakeCanvas(world, "Canvas");
//   MakeImage(canvas, "Frame", Box::Fill(), "Image/ui/popup_frame");
//   MakeLocalizedLabel(canvas, "Title", Box::At(0, 380, 1600, 110), "popup.pause", {.size = 64});
//   MakeTextButton(canvas, "Btn_ReStart", Box::At(0, -200, 420, 110), "button.restart",
//                  [this] { Btn_ReStart(); });
//
// Every function takes the parent as a `Parent`: a World (a root object), a GameObject, a
// Transform, a Component (its object) or a Ref to an object. Interface pieces need an
// interface parent (a canvas or something under one); world pieces any parent.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/scene/box.h"
#include "engine/ui/text.h"

namespace tisa::engine {

class Button;
class Camera;
class Graphic;
class GridLayoutGroup;
class Image;
class PopupPanel;
class SpriteRenderer;

// Where a new object hangs: a world's root, or under an object.
struct Parent {
  Parent(World& w) : world(&w) {}                      // NOLINT: implicit on purpose
  Parent(GameObject* o);                                // NOLINT
  Parent(Transform* t);                                 // NOLINT
  Parent(Component* c);                                 // NOLINT
  Parent(const Ref<GameObject>& o) : Parent(o.get()) {}  // NOLINT
  World* world = nullptr;
  Transform* transform = nullptr;  // null: a root object
};

// How a label looks; designated initialisers keep call sites short: {.size = 48}.
struct LabelStyle {
  int size = 36;
  Color color = Color::Hex(0x3b2a1e);
  Text::Anchor alignment = Text::Anchor::MiddleCenter;
  bool wrap = true;
};

// --- world and canvas ---
// "Main Camera" tagged MainCamera, with a background colour; `halfHeight` is half the
// visible height in world units (the default shows one design pixel per unit).
Camera* MakeCamera(World& world, Color background, float halfHeight = 540);
// A root interface canvas covering the 1920 x 1080 design screen; larger sorting orders
// draw in front.
GameObject* MakeCanvas(World& world, std::string name, int sortingOrder = 0);

// --- interface pieces ---
// An empty interface rectangle (a group, a layout root, a hit area's parent).
GameObject* MakeRect(Parent parent, std::string name, const Box& box);
// A flat coloured rectangle.
Image* MakePanel(Parent parent, std::string name, const Box& box, Color color);
// A picture ("Image/ui/popup_win"); a missing picture is logged and draws nothing.
Image* MakeImage(Parent parent, std::string name, const Box& box, std::string_view picture);
// A label with fixed text (numbers, names); words a player reads use MakeLocalizedLabel.
Text* MakeLabel(Parent parent, std::string name, const Box& box, std::string text, const LabelStyle& style = {});
// A label showing the string table's text for `key` in the current language, and again
// whenever the language changes.
Text* MakeLocalizedLabel(Parent parent, std::string name, const Box& box, std::string key,
                         const LabelStyle& style = {});
// A button drawn with a picture (an empty picture name: a flat `Color` box); `onClick` runs
// on a click. Its picture is the button's target graphic.
Button* MakeButton(Parent parent, std::string name, const Box& box, std::string_view picture,
                   std::function<void()> onClick);
// A button with a localised caption over a picture (or a flat box when `picture` is empty).
Button* MakeTextButton(Parent parent, std::string name, const Box& box, std::string_view picture, std::string key,
                       std::function<void()> onClick, const LabelStyle& caption = {});
// A pop-up panel, built hidden (its object inactive): Show() opens it. `picture` is its
// frame (empty: none).
PopupPanel* MakePopup(Parent parent, std::string name, const Box& box, std::string_view picture = {});
// A grid that lays out its children in cells.
GridLayoutGroup* MakeGrid(Parent parent, std::string name, const Box& box, Vector2 cellSize, Vector2 spacing = {});
// A clear rectangle that takes presses (a full-screen shade's catch-all, a hit area).
Graphic* MakeHitArea(Parent parent, std::string name, const Box& box);

// --- world pieces ---
// A picture in the world at `position`, drawn by sorting order.
SpriteRenderer* MakeSprite(Parent parent, std::string name, Vector3 position, std::string_view picture,
                           int sortingOrder = 0);
// An empty world object at a local position.
GameObject* MakeObject(Parent parent, std::string name, Vector3 position = {});

}  // namespace tisa::engine
