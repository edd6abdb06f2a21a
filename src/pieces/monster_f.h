#pragma once
// The piece of monster F: wanders into empty rooms, is eaten by monster B.

#include "pieces/interaction_object.h"

namespace tisa::board {

class MonsterF : public InteractionObject, public ITeleportableObjet {
 public:
  void OnEnable() override;
  void Interaction(InteractionObject* checkedObject) override;
  bool CheckNextWarpRoom() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace tisa::board
