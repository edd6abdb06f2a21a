#include "engine/core/rect_transform.h"

#include <algorithm>

namespace tisa::engine {

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
  return {};
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  Vector2 aMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
  Vector2 aMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
  return {aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
}

Rect RectTransform::rect() const {
  Rect pr = ParentRect();
  float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect RectTransform::WorldRect() const {
  Rect r = rect();
  Matrix m = localToWorld();
  Vector3 corners[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0}),
                        m.MultiplyPoint({r.x, r.y + r.height, 0}),
                        m.MultiplyPoint({r.x + r.width, r.y + r.height, 0})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const {
  Vector3 local = InverseTransformPoint({p.x, p.y, 0});
  return rect().Contains(local.xy());
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Transform::SetLocalPosition(p);
  anchoredPosition_ = p.xy() - AnchorReference();
}

void RectTransform::ApplyLayout() {
  Vector2 ref = AnchorReference();
  Vector3 lp = localPosition();
  Transform::SetLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z});
}

Vector2 RectTransform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta_ = sizeDelta_ - d;
  anchoredPosition_ = anchoredPosition_ + Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
  ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ = sizeDelta_ + d;
  anchoredPosition_ = anchoredPosition_ + Vector2{d.x * pivot_.x, d.y * pivot_.y};
  ApplyLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  anchoredPosition_ = p;
  ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 s) {
  sizeDelta_ = s;
  ApplyLayout();
}

void RectTransform::SetSize(Vector2 size) {
  Rect pr = ParentRect();
  sizeDelta_ = {size.x - pr.width * (anchorMax_.x - anchorMin_.x), size.y - pr.height * (anchorMax_.y - anchorMin_.y)};
  ApplyLayout();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  anchoredPosition_ = {(left - right) / 2, (bottom - top) / 2};
  ApplyLayout();
}

void RectTransform::Anchor(Vector2 point, Vector2 position, Vector2 size) {
  anchorMin_ = anchorMax_ = point;
  pivot_ = point;
  sizeDelta_ = size;
  anchoredPosition_ = position;
  ApplyLayout();
}

}  // namespace tisa::engine
