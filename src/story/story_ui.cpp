#include "story/story_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace tisa::story::ui {
using namespace engine;

Image* MakePicture(Parent parent, std::string name, const Box& box, std::string_view picture, Color fallback) {
  Image* image = MakeImage(parent, std::move(name), box, picture);
  if (image && !image->sprite) image->color = fallback;
  return image;
}

Button* MakePictureButton(Parent parent, std::string name, const Box& box, std::string_view picture, Color fallback,
                          std::string key, std::function<void()> onClick, float fallbackWidth) {
  Button* button = MakeButton(parent, std::move(name), box, picture, std::move(onClick));
  if (!button) return nullptr;
  auto* image = static_cast<Image*>(button->graphic());
  if (image && image->sprite) {
    // A drawn button carries its sign; it keeps its picture's shape inside the box.
    image->preserveAspect = true;
    return button;
  }
  if (image) image->color = fallback;
  if (fallbackWidth > 0) {
    RectTransform* rt = button->gameObject()->rectTransform();
    rt->SetSizeDelta({fallbackWidth, rt->sizeDelta().y});
  }
  if (!key.empty()) MakeLocalizedLabel(button, "Caption", Box::Fill(6), std::move(key), {.size = 36, .color = Color::Hex(0xfff4dc)});
  return button;
}

}  // namespace tisa::story::ui
