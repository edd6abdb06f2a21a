#pragma once
// Small builders and pointer helpers shared by the interface widget tests. Screen positions
// are design pixels from the bottom-left; interface positions have the origin at the centre.

#include <string>

#include "engine/ui/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/platform/input.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/scene/builders.h"

namespace tisa::engine::testing {

constexpr float kFrame = 1.0f / 60;


// A full-screen canvas root.
inline GameObject* MakeCanvas(World& w) { return engine::MakeCanvas(w, "Canvas"); }

// An interface object with a flat image, centred at `position` (interface space) in `parent`.
inline GameObject* MakeBox(World& w, const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  (void)w;
  return MakePanel(parent, name, Box::At(position.x, position.y, size.x, size.y), Color::White())->gameObject();
}

// Screen position of the middle of an interface object.
inline Vector2 ScreenCentre(GameObject* o) {
  Vector2 c = o->rectTransform()->WorldRect().center();
  return {c.x + 960, c.y + 540};
}

// Runs frames, laying the interface out each frame as the renderer would.
inline void Frames(World& w, int n = 1) {
  for (int i = 0; i < n; ++i) {
    w.Step(kFrame);
    RunLayout(w);
  }
}

inline void Click(World& w, Vector2 screen) {
  w.input().PointerMove(-1, screen);
  w.input().PointerDown(-1, screen);
  w.input().PointerUp(-1, screen);
  Frames(w);
}

// Presses at `from`, moves to `to` over `steps` frames and releases there.
inline void Drag(World& w, Vector2 from, Vector2 to, int steps = 6) {
  w.input().PointerMove(-1, from);
  w.input().PointerDown(-1, from);
  Frames(w);
  for (int i = 1; i <= steps; ++i) {
    float t = float(i) / float(steps);
    w.input().PointerMove(-1, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Frames(w);
  }
  w.input().PointerUp(-1, to);
  Frames(w);
}

}  // namespace tisa::engine::testing
