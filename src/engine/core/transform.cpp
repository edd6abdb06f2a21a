#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tisa::engine {

Matrix Transform::localToWorld() const {
  Matrix local = LocalMatrix();
  return parent_ ? parent_->localToWorld() * local : local;
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->localToWorld().Inverse().MultiplyPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
  Vector3 sum = localEuler_;
  for (Transform* p = parent_; p; p = p->parent_) sum = sum + p->localEuler_;
  return sum;
}

void Transform::SetEulerAngles(Vector3 world) {
  Vector3 parentAngles = parent_ ? parent_->eulerAngles() : Vector3{};
  localEuler_ = world - parentAngles;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

void Transform::RotateAroundZ(Vector3 pivot, float degrees) {
  Vector3 p = position();
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  Vector3 d = p - pivot;
  SetPosition({pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c, p.z});
  localEuler_.z += degrees;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  Vector3 worldPos = position();
  Vector3 worldAngles = eulerAngles();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject()->activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldAngles);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  OnParentChanged();
  gameObject()->world().MarkTreeChanged();
  if (wasActive != gameObject()->activeInHierarchy()) gameObject()->world().RefreshActivation(gameObject());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size())) return nullptr;
  return children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, this);
  gameObject()->world().MarkTreeChanged();
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(int(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_)
    if (c->gameObject()->name() == childName && !c->gameObject()->destroyed()) return c;
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

}  // namespace tisa::engine
