#pragma once
// The figures of the block-slide rooms (the heroine and the goal marker), the heroine's
// arrival at the goal, and the petals that only chapters D2 and D4 show.
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "blockslide/slide_rule.h"

namespace tisa::engine {
class Animator;
class SpriteRenderer;
class Collider2D;
}  // namespace tisa::engine

namespace tisa::blockslide {

class DLCObject : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SpriteRenderer> renderer;

  void Awake() override;
  // The walk picture for the direction she leaves in (None: she has arrived).
  void ShowAnimation(Direction direction);
  void FlipOff();
};

class DLCPlayer : public DLCObject {
 public:
  DLCPlayer();
  engine::Ref<engine::AudioSource> audioSource;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void SetScale();
  // The end of the goal clip: she stays on its last picture and the stage is won.
  void GameClear();
  void PlaySound(const std::string& soundName = {});
  bool goalTouched() const { return goalTouched_; }

 private:
  void SetGoal();
  bool goalTouched_ = false;
};

class DLCGoal : public DLCObject {};

// The petal effect: hidden in chapters D1 and D3.
class DLCSakura : public engine::Component {
 public:
  void Start() override;
};

}  // namespace tisa::blockslide
