#pragma once
// The piece of monster G: attacks the heroine and the fox and wanders into empty rooms.

#include "pieces/interaction_object.h"

namespace tisa::board {

class MonsterG : public InteractionObject, public ITeleportableObjet {
 public:
  void OnEnable() override;
  void Interaction(InteractionObject* checkedObject) override;
  bool CheckNextWarpRoom() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace tisa::board
