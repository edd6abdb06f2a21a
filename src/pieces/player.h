#pragma once
// The piece of the heroine, guided to the goal: walks into empty, talisman and goal rooms, lets monsters B and G reach her, meets the fox.

#include <vector>

#include "engine/media/audio_source.h"
#include "pieces/interaction_object.h"

namespace tisa::board {

class Player : public InteractionObject, public ITeleportableObjet {
 public:
  void OnEnable() override;
  void Interaction(InteractionObject* checkedObject) override;
  bool CheckNextWarpRoom() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  engine::Routine MoveProcess(engine::Ref<InteractionObject> target) override;

  engine::Ref<engine::GameObject> soundManager;
  std::vector<engine::AudioSource*> soundSFX;
  // The walk now running is the fox's call (MovePlayer).
  bool meetingWalk = false;
};

}  // namespace tisa::board
