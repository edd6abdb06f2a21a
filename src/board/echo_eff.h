#pragma once
// A trail of fading copies: every few seconds a copy of `echo` appears at this object's
// place and is destroyed 8 s later. The room mover sweeps the live copies away (echoPool)
// at the end of every move.

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class MoveSystem;

class EchoEff : public engine::Component {
 public:
  float timeBtwSpawns = 0;
  float startTimeBtwSpawns = 2.0f;
  engine::Template echo;
  engine::Ref<MoveSystem> moveSystem;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace tisa::board
