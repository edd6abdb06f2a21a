#pragma once
// Base of every component. A component belongs to one scene object and is called by the
// frame loop: Awake once when its object is first active; OnEnable each time it becomes
// active and enabled; Start once before its first Update; Update every frame; LateUpdate
// after all updates; OnDisable; OnDestroy. Trigger contacts and named methods (delayed calls,
// messages, animation events) also arrive here.
//
// A new component:
//   class Fox : public engine::Component {
//    public:
//     Fox() { RegisterMethod("SetCollider", [this] { SetCollider(); }); }
//     void Awake() override;  void Update() override;
//   };

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/routine.h"

namespace tisa::engine {

class GameObject;
class Transform;
class Collider2D;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject() const { return object_; }
  Transform* transform() const;
  // The object's name and tag, for convenience.
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  // Enabled flag (a disabled component gets no Update; its object stays as it is).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

  // Routines: starts one (it runs to its first wait at once) owned by this component.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Named methods: registered once (usually in the constructor), then reachable by name
  // from Invoke, SendMessage and animation events. Registering a name twice is refused.
  void RegisterMethod(std::string name, std::function<void()> method);
  bool HasMethod(std::string_view name) const;
  // Calls a registered method now; false when this component has no such method.
  bool CallMethod(std::string_view name);
  // Calls the method `name` after `delaySeconds` of scaled game time (logged when unknown).
  void Invoke(std::string_view name, float delaySeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Unique id of this component for the whole run (never reused).
  uint64_t id() const { return id_; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* object_ = nullptr;
  uint64_t id_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool on_ = false;        // OnEnable called and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace tisa::engine
