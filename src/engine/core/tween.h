#pragma once
// Tweens: a value driven over time with an ease (colours, scales, positions, floats), and
// the punch of a scale. Each tween belongs to a target object; destroying the object kills
// its tweens. Tweens advance after the animation controllers, in scaled time.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace tisa::engine {

class World;
class GameObject;
class Transform;

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutBack };

// Eased progress for t in [0, 1].
float Evaluate(Ease ease, float t);

struct TweenHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Tweens {
 public:
  explicit Tweens(World& world) : world_(world) {}

  // Drives `set` from `from` to `to` over `duration` seconds.
  TweenHandle To(GameObject* target, float from, float to, float duration, Ease ease,
                 std::function<void(float)> set);
  TweenHandle ToColor(GameObject* target, Color from, Color to, float duration, Ease ease,
                      std::function<void(Color)> set);
  TweenHandle ToVector(GameObject* target, Vector3 from, Vector3 to, float duration, Ease ease,
                       std::function<void(Vector3)> set);
  // Shakes the transform's scale around its current value: `punch` is the largest offset,
  // `vibrato` the number of swings, `elasticity` (0..1) how far it swings back past the rest.
  TweenHandle PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

  // Runs `done` when the tween completes (not when it is killed).
  void OnComplete(TweenHandle handle, std::function<void()> done);
  void SetDelay(TweenHandle handle, float seconds);
  bool IsActive(uint64_t id) const;
  // Is any tween running on this object?
  bool IsTweening(const GameObject* target) const;
  // Kills the object's tweens; with `complete` they jump to their end first.
  void KillTarget(const GameObject* target, bool complete = false);
  void Kill(TweenHandle handle);
  void Update(float deltaTime);
  size_t count() const { return tweens_.size(); }

 private:
  struct Entry {
    uint64_t id = 0;
    uint64_t targetId = 0;
    const GameObject* target = nullptr;
    float duration = 0;
    float elapsed = 0;
    float delay = 0;
    std::function<void(float)> apply;  // given the raw progress 0..1
    std::function<void()> done;
    bool dead = false;
  };
  TweenHandle Add(GameObject* target, float duration, std::function<void(float)> apply);
  World& world_;
  std::vector<Entry> tweens_;
  uint64_t nextId_ = 1;
};

}  // namespace tisa::engine
