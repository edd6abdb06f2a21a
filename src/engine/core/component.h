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
#include <memory>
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
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // A copy of this component for a copy of its object (World::Instantiate of a live object),
  // or null when the component is not copied. Components whose settings are plain fields opt
  // in with `return CloneAs(*this);`; the copy starts its own lifecycle.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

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

  // Named methods: registered (usually in the constructor), then reachable by name from
  // Invoke, SendMessage and animation events. A method may take one string argument (an
  // animation event's arg="step"); one without an argument ignores it. Registering a name
  // again replaces the method, so a subclass's constructor overrides its base's.
  void RegisterMethod(std::string name, std::function<void()> method);
  void RegisterMethod(std::string name, std::function<void(const std::string&)> method);
  bool HasMethod(std::string_view name) const;
  // Calls a registered method now; false when this component has no such method.
  bool CallMethod(std::string_view name, const std::string& arg = {});
  // Calls the method `name` after `delaySeconds` of scaled game time (logged when unknown).
  void Invoke(std::string_view name, float delaySeconds, std::string arg = {});
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Unique id of this component for the whole run (never reused).
  uint64_t id() const { return id_; }
  bool destroyed() const { return destroyed_; }
  // Waiting for destruction at the end of the frame (itself or its object).
  bool doomed() const;

 protected:
  // Copies only the settings of a component (its enabled flag and the fields of a subclass);
  // never its object, id, lifecycle state or named methods, which capture the original.
  Component(const Component& other) : enabled_(other.enabled_) {}
  template <class T>
  static std::unique_ptr<Component> CloneAs(const T& original) {
    return std::unique_ptr<Component>(new T(original));
  }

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
  bool destroyQueued_ = false;
  std::unordered_map<std::string, std::function<void(const std::string&)>> methods_;
};

}  // namespace tisa::engine
