#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tisa::engine {

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
  }
  return t;
}

TweenHandle Tweens::Add(GameObject* target, float duration, std::function<void(float)> apply) {
  Entry e;
  e.id = nextId_++;
  e.targetId = target ? target->id() : 0;
  e.target = target;
  e.duration = std::max(0.0f, duration);
  e.apply = std::move(apply);
  tweens_.push_back(std::move(e));
  return {tweens_.back().id};
}

TweenHandle Tweens::To(GameObject* target, float from, float to, float duration, Ease ease,
                       std::function<void(float)> set) {
  return Add(target, duration, [=](float t) { set(from + (to - from) * Evaluate(ease, t)); });
}

TweenHandle Tweens::ToColor(GameObject* target, Color from, Color to, float duration, Ease ease,
                            std::function<void(Color)> set) {
  return Add(target, duration, [=](float t) { set(Color::Lerp(from, to, Evaluate(ease, t))); });
}

TweenHandle Tweens::ToVector(GameObject* target, Vector3 from, Vector3 to, float duration, Ease ease,
                             std::function<void(Vector3)> set) {
  return Add(target, duration, [=](float t) { set(Vector3::Lerp(from, to, Evaluate(ease, t))); });
}

TweenHandle Tweens::PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
  Vector3 rest = target->localScale();
  int swings = std::max(2, vibrato);
  elasticity = Clamp01(elasticity);
  // Piecewise: the offset alternates sign with a linearly decaying size; the backward swings
  // are scaled by the elasticity. The last point is the rest value.
  auto apply = [=](float t) {
    if (t >= 1) {
      target->SetLocalScale(rest);
      return;
    }
    float pos = t * float(swings);
    int seg = int(pos);
    float f = pos - float(seg);
    auto peak = [&](int k) -> float {
      if (k == 0) return 0;
      if (k >= swings) return 0;
      float decay = 1.0f - float(k - 1) / float(swings);
      float sign = (k % 2 == 1) ? 1.0f : -elasticity;
      return sign * decay;
    };
    float a = peak(seg), b = peak(seg + 1);
    float s = a + (b - a) * f;
    target->SetLocalScale(rest + punch * s);
  };
  return Add(target->gameObject(), duration, apply);
}

void Tweens::OnComplete(TweenHandle handle, std::function<void()> done) {
  for (auto& e : tweens_)
    if (e.id == handle.id) e.done = std::move(done);
}

void Tweens::SetDelay(TweenHandle handle, float seconds) {
  for (auto& e : tweens_)
    if (e.id == handle.id) e.delay = seconds;
}

bool Tweens::IsActive(uint64_t id) const {
  for (auto& e : tweens_)
    if (e.id == id) return !e.dead;
  return false;
}

bool Tweens::IsTweening(const GameObject* target) const {
  for (auto& e : tweens_)
    if (!e.dead && e.target == target && world_.IsAlive(e.targetId)) return true;
  return false;
}

void Tweens::KillTarget(const GameObject* target, bool complete) {
  for (auto& e : tweens_) {
    if (e.dead || e.target != target) continue;
    if (complete) e.apply(1);
    e.dead = true;
  }
}

void Tweens::Kill(TweenHandle handle) {
  for (auto& e : tweens_)
    if (e.id == handle.id) e.dead = true;
}

void Tweens::Update(float deltaTime) {
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    if (tweens_[i].dead) continue;
    if (tweens_[i].targetId && !world_.IsAlive(tweens_[i].targetId)) {
      tweens_[i].dead = true;
      continue;
    }
    Entry& e = tweens_[i];
    float dt = deltaTime;
    if (e.delay > 0) {
      e.delay -= dt;
      if (e.delay > 0) continue;
      dt = -e.delay;
      e.delay = 0;
    }
    e.elapsed += dt;
    float t = e.duration <= 0 ? 1 : std::min(1.0f, e.elapsed / e.duration);
    e.apply(t);
    if (t >= 1) {
      tweens_[i].dead = true;
      if (tweens_[i].done) {
        auto done = std::move(tweens_[i].done);  // may add tweens
        done();
      }
    }
  }
  std::erase_if(tweens_, [](const Entry& e) { return e.dead; });
}

}  // namespace tisa::engine
