#pragma once
// Animation controllers: data files of states (picture frames at a rate, optional offsets of
// position, angle, scale and alpha), transitions on bool parameters and triggers, and events
// that call methods by name on every component of the animated object.
// See resources/Anim/README.md for the file format.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace tisa::engine {

struct AnimationFrame {
  SpritePtr sprite;  // null: keep the picture
  Vector2 offset;
  float rotation = 0;
  Vector2 scale{1, 1};
  float alpha = 1;
  static const AnimationFrame& Rest() {
    static const AnimationFrame rest;
    return rest;
  }
};

struct AnimationEvent {
  int frame = -1;  // -1: at the end of the clip
  std::string method;
  std::string arg;  // handed to a method that takes a string ("PlaySound" with "step")
};

struct AnimationState {
  static constexpr float kMaxFps = 1000;  // a file asking for more is played at this rate
  std::string name;
  float fps = 10;
  bool loop = true;
  std::vector<AnimationFrame> frames;
  std::vector<AnimationEvent> events;
};

struct AnimationTransition {
  std::string from;  // "Any" for every state
  std::string to;
  std::vector<std::pair<std::string, bool>> bools;
  std::string trigger;
  bool exitTime = false;
};

struct AnimatorController {
  std::string path;
  std::map<std::string, bool> boolDefaults;
  std::vector<std::string> triggers;
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;
  int defaultState = 0;

  // Loads a controller by resource path ("Anim/tisa"); shared between users. Null with a
  // log line when it is missing or malformed.
  static std::shared_ptr<const AnimatorController> Load(std::string_view path);
  // Parses controller XML text; null and a reason in `error` when it is malformed.
  static std::shared_ptr<AnimatorController> Parse(std::string_view xml, std::string_view path, std::string* error);
  int FindState(std::string_view name) const;
};

class Animator : public Component {
 public:
  // Replaces the controller (the state machine restarts in its default state).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetController(std::string_view path) { SetController(AnimatorController::Load(path)); }
  const AnimatorController* controller() const { return controller_.get(); }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float speed = 1;

  std::string currentStateName() const;
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  // Clip time of the current state divided by its length (grows past 1 for loops).
  float normalizedTime() const;

  // Advances by one frame's time (the frame loop calls it).
  void Tick(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Enter(int state);
  void ApplyFrame();
  bool TryTransition(bool clipEnded);
  void FireEvents(int fromFrame, int toFrame, const AnimationState& st);

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, bool, std::less<>> triggers_;
  int state_ = -1;
  float time_ = 0;
  int lastFrame_ = -1;
  bool endFired_ = false;
  AnimationFrame applied_;  // the offsets now applied to the transform
};

}  // namespace tisa::engine
