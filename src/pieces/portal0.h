#pragma once
// One of a pair of portals: a piece that ends a walk in a portal room may be sent to the
// partner's room; both play "Warp", and when it ends each settles which piece its room holds.

#include "pieces/interaction_object.h"

namespace tisa::board {

class Portal0 : public InteractionObject {
 public:
  Portal0();
  engine::Ref<Portal0> anoterPortal;
  void OnEnable() override;
  void PortalAnimation();
  void WarpEnd();
  // "Warp" plays on this portal now.
  bool warping = false;
};

}  // namespace tisa::board
