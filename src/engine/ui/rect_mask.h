#pragma once
// Clips the interface under this object to its rectangle: what lies outside is neither
// drawn nor hit by the pointer. Scroll views put one on their viewport so that content
// scrolled out of the view disappears and cannot be pressed. Masks inside masks clip to
// the overlap of their rectangles (the bounding boxes, for turned rectangles).

#include "engine/core/component.h"

namespace tisa::engine {

class RectMask : public Component {};

}  // namespace tisa::engine
