#pragma once
// The marker of an empty room, on the room object itself (tag "Space", or "Cloud" under a
// cloud): when the empty room moves it draws a neighbouring piece into it.

#include "pieces/interaction_object.h"

namespace tisa::board {

class Space : public InteractionObject {
 public:
  void OnEnable() override;
  void Interaction(InteractionObject* checkedObject) override;
};

}  // namespace tisa::board
