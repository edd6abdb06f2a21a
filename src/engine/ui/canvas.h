#pragma once
// The root of an interface tree. Canvases with a negative sorting order are drawn behind the
// world sprites, the others in front, in order; inside a canvas, elements are drawn in tree
// order. (CanvasGroup and Graphic, which every interface file uses with it, are included.)

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tisa::engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

}  // namespace tisa::engine
