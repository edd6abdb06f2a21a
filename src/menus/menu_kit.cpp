#include "menus/menu_kit.h"

#include <algorithm>

#include "engine/scene/box.h"
#include "engine/scene/builders.h"
#include "engine/ui/canvas.h"

namespace tisa::menus::kit {
using engine::Box;
using engine::LocalizedText;
using engine::World;

GameObject* Ui(std::string name, Transform* parent, Vector2 pos, Vector2 size) {
  return engine::MakeRect(parent, std::move(name), Box::At(pos.x, pos.y, size.x, size.y));
}

GameObject* Fill(std::string name, Transform* parent) { return engine::MakeRect(parent, std::move(name), Box::Fill()); }

Image* Picture(std::string name, Transform* parent, std::string_view path, Vector2 pos, Vector2 size, Color color) {
  Image* image = engine::MakeImage(parent, std::move(name), Box::At(pos.x, pos.y, size.x, size.y), path);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

Text* Plain(std::string name, Transform* parent, std::string text, int fontSize, Vector2 pos, Vector2 size,
            Color color) {
  return engine::MakeLabel(parent, std::move(name), Box::At(pos.x, pos.y, size.x, size.y), std::move(text),
                           {.size = fontSize, .color = color});
}

Text* Label(std::string name, Transform* parent, std::string key, int fontSize, Vector2 pos, Vector2 size,
            Color color) {
  Text* t = engine::MakeLocalizedLabel(parent, std::move(name), Box::At(pos.x, pos.y, size.x, size.y), std::move(key),
                                       {.size = fontSize, .color = color});
  auto* fit = t->gameObject()->AddComponent<FitText>();
  fit->maxSize = fontSize;
  fit->minSize = std::max(14, fontSize * 7 / 10);
  return t;
}

bool FitText::Fit() {
  Text* t = gameObject()->GetComponent<Text>();
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!t || !rt) return true;
  text_ = t->text();
  language_ = t->language.empty() ? engine::Localization::Shared().CurrentLanguage() : t->language;
  Vector2 box = rt->rect().size();
  for (int size = maxSize; size >= minSize; size -= 2) {
    t->fontSize = size;
    Vector2 need = t->PreferredSize();
    if (need.x <= box.x + 1 && need.y <= box.y + 1) return true;
  }
  t->fontSize = minSize;
  return false;
}

void FitText::LateUpdate() {
  Text* t = gameObject()->GetComponent<Text>();
  if (!t) return;
  const std::string& language = t->language.empty() ? engine::Localization::Shared().CurrentLanguage() : t->language;
  if (t->text() != text_ || language != language_) Fit();
}

Button* PictureButton(std::string name, Transform* parent, std::string_view picture, Vector2 pos, Vector2 size,
                      std::function<void()> onClick) {
  return engine::MakeButton(parent, std::move(name), Box::At(pos.x, pos.y, size.x, size.y), picture, std::move(onClick));
}

Button* CaptionButton(std::string name, Transform* parent, std::string_view plate, std::string key, Vector2 pos,
                      Vector2 size, int fontSize, std::function<void()> onClick, float inset, Color textColor) {
  Button* b = PictureButton(std::move(name), parent, plate, pos, size, std::move(onClick));
  Label("Caption", b->transform(), std::move(key), fontSize, {0, 0}, {size.x - 2 * inset, size.y - inset}, textColor);
  return b;
}

PopupPanel* Popup(std::string name, Transform* parent, std::string_view panelPicture, Vector2 size) {
  GameObject* root = Fill(std::move(name), parent);
  Image* dim = root->AddComponent<Image>();
  dim->color = Color{0.12f, 0.08f, 0.06f, 0.55f};  // takes the pointer, so nothing behind is pressed
  PopupPanel* popup = root->AddComponent<PopupPanel>();
  Image* panel = Picture("Panel", root->transform(), panelPicture, {0, 0}, size);
  panel->raycastTarget = true;
  root->SetActive(false);
  return popup;
}

Transform* PanelOf(PopupPanel* popup) { return popup->transform()->Find("Panel"); }

void SetPictureOr(Image* image, std::string_view path, std::string_view fallback) {
  if (!image) return;
  image->sprite = path.empty() ? nullptr : engine::Sprite::Load(path);
  if (!image->sprite) image->SetSprite(fallback);
}

void SetOpen(Button* button, bool open, GameObject* lock) {
  if (!button) return;
  button->interactable = open;
  if (auto* g = button->gameObject()->GetComponent<Image>()) g->color = open ? Color::White() : Color{0.55f, 0.52f, 0.5f, 1};
  if (lock) lock->SetActive(!open);
}

}  // namespace tisa::menus::kit
