#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the object's
// place in the tree. Rotations are Euler angles in degrees; z turns about the screen axis
// (positive is counter-clockwise); a half turn about y mirrors a flat figure left to right.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tisa::engine {

class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  // World values, derived from the parents.
  Matrix localToWorld() const;
  Matrix LocalMatrix() const { return Matrix::TRS(localPosition_, localEuler_, localScale_); }
  Vector3 position() const { return localToWorld().Translation(); }
  void SetPosition(Vector3 world);
  // Sum of the Euler angles up the tree (exact for turns about the screen axis).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  // Product of the scales up the tree.
  Vector3 lossyScale() const;

  // Turns by `euler` degrees added to the local angles.
  void Rotate(Vector3 euler) { localEuler_ = localEuler_ + euler; }
  // Turns about the screen axis through the world point `pivot` by `degrees`.
  void RotateAroundZ(Vector3 pivot, float degrees);

  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (null: the scene root). With worldPositionStays the
  // world position, angle and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Direct child with this name (active or not), or null.
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform* ancestor) const;

  Vector3 TransformPoint(Vector3 local) const { return localToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return localToWorld().Inverse().MultiplyPoint(world); }

 protected:
  // Called when the parent changes (layout components recompute).
  virtual void OnParentChanged() {}

 private:
  friend class World;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace tisa::engine
