#pragma once
// Pieces every menu scene has: the camera, the interface canvas, the overlay for the ink,
// the focus ring and the music.

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "menus/menu_focus.h"

namespace tisa::menus {

struct SceneBase {
  engine::Camera* camera = nullptr;
  engine::Transform* canvas = nullptr;   // the menu itself
  engine::Transform* overlay = nullptr;  // above everything: ink splashes, the focus ring
  MenuFocus* focus = nullptr;
};

// Camera (tagged "MainCamera", `orthographicSize` half the visible height in world units),
// the canvas "Canvas", the overlay canvas "Overlay", the focus ring, the window memory and
// the scene's music.
// Loading screens play no music (`music` false).
SceneBase MakeSceneBase(engine::World& world, engine::Color background, float orthographicSize = 540, bool music = true);

}  // namespace tisa::menus
