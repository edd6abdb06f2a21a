#pragma once
// The talisman: when anything touches it, the lock opens and it leaves the board.

#include "pieces/interaction_object.h"

namespace tisa::board {

class Bujeok : public InteractionObject {
 public:
  void OnEnable() override;
  void Interaction(InteractionObject* checkedObject) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OpenLock();
};

}  // namespace tisa::board
