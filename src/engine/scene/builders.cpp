#include "engine/scene/builders.h"

#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"

namespace tisa::engine {

Parent::Parent(GameObject* o) : world(o ? &o->world() : nullptr), transform(o ? o->transform() : nullptr) {}
Parent::Parent(Transform* t) : world(t ? &t->gameObject()->world() : nullptr), transform(t) {}
Parent::Parent(Component* c) : Parent(c ? c->gameObject() : nullptr) {}

void Box::ApplyTo(RectTransform* rect) const {
  if (!rect) return;
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
}

namespace {

// Every builder starts here: an object under the parent, placed by its box.
GameObject* NewUiObject(const Parent& parent, std::string name, const Box& box) {
  if (!parent.world) {
    Log("scene kit: no parent for " + name);
    return nullptr;
  }
  GameObject* o = parent.world->CreateObject(std::move(name), parent.transform, true);
  box.ApplyTo(o->rectTransform());
  return o;
}

}  // namespace

Camera* MakeCamera(World& world, Color background, float halfHeight) {
  GameObject* o = world.CreateObject("Main Camera");
  o->SetTag("MainCamera");
  auto* camera = o->AddComponent<Camera>();
  camera->backgroundColor = background;
  camera->orthographicSize = halfHeight;
  return camera;
}

GameObject* MakeCanvas(World& world, std::string name, int sortingOrder) {
  GameObject* o = world.CreateObject(std::move(name), nullptr, true);
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  o->rectTransform()->SetSizeDelta({kDesignWidth, kDesignHeight});
  return o;
}

GameObject* MakeRect(Parent parent, std::string name, const Box& box) { return NewUiObject(parent, std::move(name), box); }

Image* MakePanel(Parent parent, std::string name, const Box& box, Color color) {
  GameObject* o = NewUiObject(parent, std::move(name), box);
  if (!o) return nullptr;
  auto* image = o->AddComponent<Image>();
  image->color = color;
  return image;
}

Image* MakeImage(Parent parent, std::string name, const Box& box, std::string_view picture) {
  GameObject* o = NewUiObject(parent, std::move(name), box);
  if (!o) return nullptr;
  auto* image = o->AddComponent<Image>();
  if (!picture.empty()) {
    image->SetSprite(picture);
    // A picture that cannot be had (logged by the loader) draws nothing, rather than the
    // white box an image without a picture is; its rectangle still takes presses.
    if (!image->sprite) image->color = Color::Clear();
  }
  return image;
}

Text* MakeLabel(Parent parent, std::string name, const Box& box, std::string text, const LabelStyle& style) {
  GameObject* o = NewUiObject(parent, std::move(name), box);
  if (!o) return nullptr;
  auto* label = o->AddComponent<Text>();
  label->SetText(std::move(text));
  label->fontSize = style.size;
  label->color = style.color;
  label->alignment = style.alignment;
  label->wrap = style.wrap;
  label->raycastTarget = false;  // words never swallow a press meant for what is under them
  return label;
}

Text* MakeLocalizedLabel(Parent parent, std::string name, const Box& box, std::string key, const LabelStyle& style) {
  Text* label = MakeLabel(parent, std::move(name), box, {}, style);
  if (!label) return nullptr;
  auto* words = label->gameObject()->AddComponent<LocalizedText>();
  words->key = std::move(key);
  words->Refresh();
  return label;
}

Button* MakeButton(Parent parent, std::string name, const Box& box, std::string_view picture,
                   std::function<void()> onClick) {
  Image* image = MakeImage(parent, std::move(name), box, picture);
  if (!image) return nullptr;
  auto* button = image->gameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  if (onClick) button->AddListener(std::move(onClick));
  return button;
}

Button* MakeTextButton(Parent parent, std::string name, const Box& box, std::string_view picture, std::string key,
                       std::function<void()> onClick, const LabelStyle& caption) {
  Button* button = MakeButton(parent, std::move(name), box, picture, std::move(onClick));
  if (!button) return nullptr;
  if (picture.empty()) button->graphic()->color = Color::Hex(0x6b3e26);
  MakeLocalizedLabel(button, "Label", Box::Fill(8), std::move(key), caption);
  return button;
}

PopupPanel* MakePopup(Parent parent, std::string name, const Box& box, std::string_view picture) {
  GameObject* o = NewUiObject(parent, std::move(name), box);
  if (!o) return nullptr;
  if (!picture.empty()) o->AddComponent<Image>()->SetSprite(picture);
  auto* popup = o->AddComponent<PopupPanel>();
  o->SetActive(false);
  return popup;
}

GridLayoutGroup* MakeGrid(Parent parent, std::string name, const Box& box, Vector2 cellSize, Vector2 spacing) {
  GameObject* o = NewUiObject(parent, std::move(name), box);
  if (!o) return nullptr;
  auto* grid = o->AddComponent<GridLayoutGroup>();
  grid->cellSize = cellSize;
  grid->spacing = spacing;
  return grid;
}

Graphic* MakeHitArea(Parent parent, std::string name, const Box& box) {
  GameObject* o = NewUiObject(parent, std::move(name), box);
  if (!o) return nullptr;
  return o->AddComponent<RaycastCollider>();
}

SpriteRenderer* MakeSprite(Parent parent, std::string name, Vector3 position, std::string_view picture,
                           int sortingOrder) {
  GameObject* o = MakeObject(parent, std::move(name), position);
  if (!o) return nullptr;
  auto* sprite = o->AddComponent<SpriteRenderer>();
  if (!picture.empty()) sprite->SetSprite(picture);
  sprite->sortingOrder = sortingOrder;
  return sprite;
}

GameObject* MakeObject(Parent parent, std::string name, Vector3 position) {
  if (!parent.world) {
    Log("scene kit: no parent for " + name);
    return nullptr;
  }
  GameObject* o = parent.world->CreateObject(std::move(name), parent.transform, false);
  o->transform()->SetLocalPosition(position);
  return o;
}

}  // namespace tisa::engine
