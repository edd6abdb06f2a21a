#pragma once
// The piece of monster B: attacks the heroine and the fox, eats monster F, never enters an empty room.

#include "pieces/interaction_object.h"

namespace tisa::board {

class MonsterB : public InteractionObject, public ITeleportableObjet {
 public:
  void OnEnable() override;
  void Interaction(InteractionObject* checkedObject) override;
  bool CheckNextWarpRoom() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace tisa::board
