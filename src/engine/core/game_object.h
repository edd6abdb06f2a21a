#pragma once
// A scene object: name, tag, layer, active flag, a transform (parent and ordered children)
// and components. Objects are created and destroyed through the World; destruction takes
// effect at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"

namespace tisa::engine {

class Transform;
class RectTransform;
class World;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform* transform() const { return transform_; }
  // The interface rectangle of an object made with `ui` set; null for a world object.
  RectTransform* rectTransform() const;

  bool activeSelf() const { return active_; }
  // Active and every parent active.
  bool activeInHierarchy() const;
  // Activation runs OnEnable/OnDisable (and Awake on first activation) through the subtree.
  void SetActive(bool active);

  // Adds a component of type T built with `args`.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // First component of type T (or derived), alive, or null.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  // Searches this object and its descendants (depth first, in child order).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Searches this object and its parents.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the method registered under `method` (with `arg` for one that takes a string) on
  // every component of this object. Returns how many components had it.
  int SendMessage(std::string_view method, const std::string& arg = {});

  World& world() const { return *world_; }
  uint64_t id() const { return id_; }
  bool destroyed() const { return destroyed_; }
  // Destroy was called on this object or a parent: it goes at the end of the frame, and
  // until then it is not found and its components get no Start, Update or delayed calls.
  bool doomed() const;
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

 private:
  friend class World;
  GameObject(World& world, uint64_t id, std::string name);
  void Attach(std::unique_ptr<Component> component);

  World* world_;
  uint64_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool dontDestroyOnLoad_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tisa::engine

#include "engine/core/transform.h"

namespace tisa::engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children())
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace tisa::engine
