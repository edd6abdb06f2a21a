#pragma once
// A typed template: a factory that builds an object tree and hands back its root component,
// which holds its parts as checked references. A scene builder wires parts by name through
// the typed root instead of fishing objects out of the tree again.
//
//   struct Door : Component { Ref<SpriteRenderer> leaf; };
//   Prefab<Door> door("Door", [](Parent p) {
//     GameObject* root = MakeObject(p, "Door");
//     auto* d = root->AddComponent<Door>();
//     d->leaf = MakeSprite(root, "Leaf", {}, "Image/board/door");
//     return d;
//   });
//   Door* front = door.Build(canvas);           // a named part of the scene: "Door"
//   Door* copy = door.Instantiate(room, {0, 2, 0});   // a run-time copy: "Door(Clone)"
//
// Lifecycle calls (Awake, OnEnable) of a copy wait until the whole tree is built, so a
// component's Awake can rely on its parts.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/builders.h"

namespace tisa::engine {

template <class T>
class Prefab {
 public:
  using BuildFn = std::function<T*(Parent parent)>;

  Prefab() = default;
  Prefab(std::string name, BuildFn build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }

  // A part of the scene, named as the template is.
  T* Build(Parent parent) const { return Make(parent, name_, nullptr); }
  // A part of the scene under a name of its own ("Room 12").
  T* Build(Parent parent, std::string name) const { return Make(parent, std::move(name), nullptr); }
  // A copy made during play, named "Name(Clone)" as the game's code expects.
  T* Instantiate(Parent parent) const { return Make(parent, name_ + "(Clone)", nullptr); }
  // A copy made during play at a local position.
  T* Instantiate(Parent parent, Vector3 localPosition) const { return Make(parent, name_ + "(Clone)", &localPosition); }

  // The same factory as an engine Template, for code that takes one.
  Template AsTemplate() const {
    Prefab copy = *this;
    return [copy](Transform* parent) -> GameObject* {
      if (!parent) return nullptr;
      T* root = copy.Instantiate(Parent(parent));
      return root ? root->gameObject() : nullptr;
    };
  }

 private:
  T* Make(const Parent& parent, std::string name, const Vector3* position) const {
    if (!build_ || !parent.world) return nullptr;
    World& world = *parent.world;
    world.SuspendLifecycle();
    T* root = build_(parent);
    if (root) {
      root->gameObject()->SetName(std::move(name));
      if (position) root->gameObject()->transform()->SetLocalPosition(*position);
    }
    world.ResumeLifecycle();
    return root;
  }

  std::string name_;
  BuildFn build_;
};

}  // namespace tisa::engine
