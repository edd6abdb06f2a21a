#include "menus/scene_common.h"

#include "engine/scene/builders.h"
#include "engine/ui/canvas.h"
#include "menus/menu_kit.h"
#include "menus/sound_manager.h"
#include "menus/window_memory.h"

namespace tisa::menus {
using namespace engine;
using namespace kit;

SceneBase MakeSceneBase(World& world, Color background, float orthographicSize, bool music) {
  SceneBase base;
  base.camera = MakeCamera(world, background, orthographicSize);
  base.canvas = MakeCanvas(world, "Canvas")->transform();
  base.overlay = MakeCanvas(world, "Overlay", 50)->transform();

  // The focus ring: four gold bars round the focused button.
  GameObject* ring = Ui("FocusRing", base.overlay, {}, {100, 100});
  Image* ringImage = ring->AddComponent<Image>();
  ringImage->color = Color::Clear();
  ringImage->raycastTarget = false;
  struct Bar {
    Vector2 min, max;
  } bars[4] = {{{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
  for (int i = 0; i < 4; ++i) {
    GameObject* b = world.CreateObject("Bar", ring->transform(), true);
    RectTransform* rt = Rt(b);
    rt->SetAnchors(bars[i].min, bars[i].max);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(i < 2 ? Vector2{12, 8} : Vector2{8, 12});
    rt->SetAnchoredPosition({});
    Image* img = b->AddComponent<Image>();
    img->color = Color::Hex(0xf6d36b);
    img->raycastTarget = false;
  }
  ring->SetActive(false);
  GameObject* focus = world.CreateObject("MenuFocus", base.canvas, true);
  base.focus = focus->AddComponent<MenuFocus>();
  base.focus->ring = ringImage;

  world.CreateObject("WindowMemory")->AddComponent<WindowMemory>();
  if (music) MakeSceneMusic();
  return base;
}

}  // namespace tisa::menus
