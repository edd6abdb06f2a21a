#include "app/placeholder_scene.h"

#include "engine/ui/button.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/core/world.h"

namespace tisa::app {
using namespace engine;

namespace {

RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

Text* AddLabel(World& world, Transform* parent, const std::string& name, const std::string& text, int size,
               Vector2 position, Vector2 box, Color color) {
  GameObject* o = world.CreateObject(name, parent, true);
  Rt(o)->Anchor({0.5f, 0.5f}, position, box);
  auto* label = o->AddComponent<Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  return label;
}

void AddButton(World& world, Transform* parent, const std::string& target, Vector2 position) {
  GameObject* b = world.CreateObject("Btn_" + target, parent, true);
  Rt(b)->Anchor({0.5f, 0.5f}, position, {520, 84});
  auto* image = b->AddComponent<Image>();
  image->color = Color::Hex(0x6b3e26);
  auto* button = b->AddComponent<Button>();
  button->targetGraphic = image;
  GameObject* self = b;
  button->onClick.push_back([self, target] {
    Log("open scene " + target);
    self->world().LoadScene(target);
  });
  AddLabel(world, b->transform(), "Label", target, 34, {0, 0}, {500, 80}, Color::Hex(0xfff4dc));
}

}  // namespace

void BuildPlaceholderScene(World& world, const SceneEntry& entry) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0xf3e6c8);

  GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  Rt(canvas)->SetSizeDelta({kDesignWidth, kDesignHeight});
  GameObject* paper = world.CreateObject("Paper", canvas->transform(), true);
  Rt(paper)->Stretch(40, 40, 40, 40);
  paper->AddComponent<Image>()->color = Color::Hex(0xfbf3e0);

  AddLabel(world, canvas->transform(), "SceneName", entry.name, 72, {0, 380}, {1600, 110}, Color::Hex(0x3b2a1e));
  AddLabel(world, canvas->transform(), "What", entry.what, 40, {0, 290}, {1600, 70}, Color::Hex(0x7a5a40));
  float y = 170;
  for (const std::string& target : entry.leadsTo) {
    AddButton(world, canvas->transform(), target, {0, y});
    y -= 100;
  }
}

}  // namespace tisa::app
