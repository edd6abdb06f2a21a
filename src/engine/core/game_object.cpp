#include "engine/core/game_object.h"

#include "engine/core/rect_transform.h"
#include "engine/core/world.h"

namespace tisa::engine {

GameObject::GameObject(World& world, uint64_t id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->active_) return false;
  return true;
}

bool GameObject::doomed() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (t->gameObject()->destroyQueued_) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  active_ = active;
  world_->RefreshActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  raw->id_ = world_->NextId();
  components_.push_back(std::move(component));
  if (!transform_) transform_ = dynamic_cast<Transform*>(raw);
  world_->OnComponentAdded(raw);
}

int GameObject::SendMessage(std::string_view method, const std::string& arg) {
  int count = 0;
  // Index loop: a method may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed() && c->CallMethod(method, arg)) ++count;
  }
  return count;
}

}  // namespace tisa::engine
