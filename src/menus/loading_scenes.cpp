// The four loading screens: a figure on its way across a background that fades from black
// to white, a tip card, and the "Anim" object whose animation the fall back to the menu uses.

#include <string>

#include "engine/core/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/builders.h"
#include "engine/ui/localization.h"
#include "game/scene_names.h"
#include "menus/loading.h"
#include "menus/menu_kit.h"
#include "menus/menu_scenes.h"
#include "menus/scene_common.h"

namespace tisa::menus {
using namespace engine;
using namespace kit;
namespace scene = game::scene;

namespace {

struct LoadingLook {
  std::string_view scene;
  std::string_view target;
  const char* controller;
  const char* firstFrame;
  Vector3 from, to;
  bool mirrored;  // side views face left: mirrored to walk right
};

// World units: the camera shows 10.8 units of height (a unit is 100 design pixels).
const LoadingLook kLooks[] = {
    {scene::LoadingScene, scene::SelectChapter, "Anim/menus/loading_tisa", "Image/pieces/tisa/side_walk_0",
     {-2.6f, -2.7f, 0}, {2.6f, -2.7f, 0}, true},
    {scene::DLCLoadingScene1, scene::DLCSelectChapter, "Anim/menus/loading_box", "Image/menus/box_tisa_0",
     {-2.6f, -2.7f, 0}, {2.6f, -2.7f, 0}, false},
    {scene::LoadingSceneBonus, scene::SelectBonus, "Anim/menus/loading_fox", "Image/pieces/fox/side_walk_0",
     {-2.6f, -2.7f, 0}, {2.6f, -2.7f, 0}, true},
    {scene::LoadingAsync, scene::MainMenu, "Anim/menus/loading_tisa", "Image/pieces/tisa/side_walk_0",
     {-2.6f, -2.7f, 0}, {2.6f, -2.7f, 0}, true},
};

}  // namespace

void BuildLoadingScene(World& world) {
  const std::string& name = world.activeSceneName();
  const LoadingLook* look = &kLooks[0];
  for (const LoadingLook& l : kLooks)
    if (l.scene == name) look = &l;
  SceneBase base = MakeSceneBase(world, Color::Black(), 5.4f, false);

  GameObject* target = world.CreateObject("Target");
  target->transform()->SetPosition(look->to);
  GameObject* figure = world.CreateObject("Figure");
  figure->transform()->SetPosition(look->from);
  figure->transform()->SetLocalScale({0.009f, 0.009f, 1});
  auto* sr = figure->AddComponent<SpriteRenderer>();
  sr->SetSprite(look->firstFrame);
  sr->flipX = look->mirrored;
  auto* anim = figure->AddComponent<Animator>();
  anim->SetController(look->controller);
  auto* lc = figure->AddComponent<LoadingController>();
  lc->animator = anim;
  lc->target = target->transform();
  lc->SceneName = std::string(look->target);
  // The animation of the fall back to the menu; it draws nothing itself.
  world.CreateObject("Anim")->AddComponent<Animator>()->SetController("Anim/menus/loading_fall");

  Transform* canvas = base.canvas;
  // The ground is drawn behind the figure: a canvas behind the world.
  GameObject* back = MakeCanvas(world, "Ground", -10);
  Picture("Ground", back->transform(), "Image/menus/loading_ground", {0, -330}, {1920, 420});
  Image* card = Picture("TipCard", canvas, "Image/menus/tip_card", {0, -390}, {1300, 230});
  Label("TipHeader", card->transform(), "loading.tip", 30, {-420, 72}, {360, 50}, Color::Hex(0x8c2f1f));
  Text* tip = Plain("Tip", card->transform(), Localization::Shared().Get("loading.text"), 32, {0, -18}, {1180, 130});
  auto* lt = card->gameObject()->AddComponent<LoadingText>();
  lt->text = tip;
  Label("LoadingLabel", card->transform(), "loading.text", 28, {440, 72}, {340, 50}, Color::Hex(0x8a5a3b));
}

}  // namespace tisa::menus
