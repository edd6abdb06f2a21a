#include "app/placeholder_scene.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tisa::app {
using namespace engine;

namespace {

// A button that opens one of the scenes this one leads to.
void AddSceneButton(GameObject* canvas, const std::string& target, float y) {
  Button* button = MakeButton(canvas, "Btn_" + target, Box::At(0, y, 520, 84), {}, [canvas = Ref<GameObject>(canvas), target] {
    Log("open scene " + target);
    if (canvas) canvas->world().LoadScene(target);
  });
  button->graphic()->color = Color::Hex(0x6b3e26);
  MakeLabel(button, "Label", Box::At(0, 0, 500, 80), target, {.size = 34, .color = Color::Hex(0xfff4dc)});
}

}  // namespace

void BuildPlaceholderScene(World& world, const SceneEntry& entry) {
  MakeCamera(world, Color::Hex(0xf3e6c8));
  GameObject* canvas = MakeCanvas(world, "Canvas");
  MakePanel(canvas, "Paper", Box::Fill(40), Color::Hex(0xfbf3e0));
  MakeLabel(canvas, "SceneName", Box::At(0, 380, 1600, 110), entry.name, {.size = 72, .color = Color::Hex(0x3b2a1e)});
  MakeLabel(canvas, "What", Box::At(0, 290, 1600, 70), entry.what, {.size = 40, .color = Color::Hex(0x7a5a40)});
  float y = 170;
  for (const std::string& target : entry.leadsTo) {
    AddSceneButton(canvas, target, y);
    y -= 100;
  }
}

}  // namespace tisa::app
