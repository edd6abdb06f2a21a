#pragma once
// The order in which things are drawn (back to front): interface canvases with a negative
// sorting order, world sprites by sorting order then depth, then the other canvases. Inside a
// canvas, elements in tree order. Hit testing walks the same list front to back.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace tisa::engine {

class World;
class Graphic;
class SpriteRenderer;

struct DrawItem {
  SpriteRenderer* sprite = nullptr;
  Graphic* graphic = nullptr;
  float alpha = 1;             // product of the canvas groups above a graphic
  bool blocksRaycasts = true;  // false under a canvas group that does not block
  bool clipped = false;        // under a RectMask: drawn and hit only inside `clip`
  Rect clip;                   // interface space (origin at the screen centre, y up)
};

struct DrawList {
  std::vector<DrawItem> items;
  size_t worldBegin = 0, worldEnd = 0;  // the world sprites are items[worldBegin, worldEnd)
};

DrawList CollectDrawList(World& world);
// Places every interface object from its anchors and runs the layout groups, parents first.
void RunLayout(World& world);

}  // namespace tisa::engine
