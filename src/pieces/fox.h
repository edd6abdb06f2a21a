#pragma once
// The fox: follows the heroine (its room moves with hers); when the two face each other it
// plays "End" and calls her over; when she reaches it the lock opens and it leaves.

#include "pieces/interaction_object.h"

namespace tisa::board {

class Player;

class Fox : public InteractionObject, public ITeleportableObjet {
 public:
  Fox();
  engine::Ref<InteractionObject> player;

  void OnEnable() override;
  void OnDisable() override;
  void Interaction(InteractionObject* checkedObject) override;
  bool CheckNextWarpRoom() override;
  engine::Routine MoveProcess(engine::Ref<InteractionObject> target) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OpenLock();
  void MovePlayer();
  void FoxMeetTisa();
  // Starts the meeting ("End"), from either side.
  void StartMeeting();
};

}  // namespace tisa::board
