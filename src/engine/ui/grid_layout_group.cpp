#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace tisa::engine {
namespace {

std::vector<RectTransform*> ActiveChildren(Transform* t) {
  std::vector<RectTransform*> out;
  for (Transform* c : t->children())
    if (auto* rt = dynamic_cast<RectTransform*>(c); rt && c->gameObject()->activeSelf()) out.push_back(rt);
  return out;
}

int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

}  // namespace

RectTransform* GridLayoutGroup::rect() const { return dynamic_cast<RectTransform*>(transform()); }

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int n) const {
  int count = std::max(1, constraintCount);
  Shape s;
  if (constraint == Constraint::FixedColumnCount) {
    s.columns = count;
    s.rows = CeilDiv(n, count);
  } else if (constraint == Constraint::FixedRowCount) {
    s.rows = count;
    s.columns = CeilDiv(n, count);
  } else if (startAxis == Axis::Horizontal) {
    // Flexible, filling rows: as many columns as the width holds.
    float width = rect() ? rect()->size().x : 0;
    float step = cellSize.x + spacing.x;
    float room = width - padding.left - padding.right + spacing.x + 0.001f;
    s.columns = std::max(1, step > 0 ? int(std::floor(room / step)) : n);
    s.rows = CeilDiv(n, s.columns);
  } else {
    // Flexible, filling columns: as many rows as the height holds.
    float height = rect() ? rect()->size().y : 0;
    float step = cellSize.y + spacing.y;
    float room = height - padding.top - padding.bottom + spacing.y + 0.001f;
    s.rows = std::max(1, step > 0 ? int(std::floor(room / step)) : n);
    s.columns = CeilDiv(n, s.rows);
  }
  // Never more columns or rows than there are children to fill them.
  s.columns = std::clamp(s.columns, n > 0 ? 1 : 0, std::max(n, 0));
  s.rows = std::clamp(s.rows, n > 0 ? 1 : 0, std::max(n, 0));
  return s;
}

Vector2 GridLayoutGroup::RequiredSize(int n) const {
  Shape s = ShapeFor(n);
  float w = float(s.columns) * cellSize.x + float(std::max(0, s.columns - 1)) * spacing.x;
  float h = float(s.rows) * cellSize.y + float(std::max(0, s.rows - 1)) * spacing.y;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
  RectTransform* self = rect();
  if (!self) return;
  std::vector<RectTransform*> children = ActiveChildren(self);
  int n = int(children.size());
  Vector2 need = RequiredSize(n);
  if (resizeToContent) {
    Vector2 size = self->size();
    if (constraint == Constraint::FixedRowCount) size.x = need.x;
    else size.y = need.y;
    if (!(size == self->size())) self->SetSize(size);
  }
  if (n == 0) return;
  Shape shape = ShapeFor(n);
  Rect r = self->rect();
  // Where the block of cells starts, measured from the upper-left corner (x right, y down).
  int column = int(childAlignment) % 3, row = int(childAlignment) / 3;
  float spareX = r.width - need.x, spareY = r.height - need.y;
  float startX = padding.left + spareX * float(column) / 2;
  float startY = padding.top + spareY * float(row) / 2;
  bool rightFirst = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool bottomFirst = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % shape.columns : i / shape.rows;
    int y = startAxis == Axis::Horizontal ? i / shape.columns : i % shape.rows;
    if (rightFirst) x = shape.columns - 1 - x;
    if (bottomFirst) y = shape.rows - 1 - y;
    float left = startX + float(x) * (cellSize.x + spacing.x);
    float top = startY + float(y) * (cellSize.y + spacing.y);
    RectTransform* child = children[i];
    Vector2 pivot = child->pivot();
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(cellSize);
    child->SetAnchoredPosition({left + pivot.x * cellSize.x, -(top + (1 - pivot.y) * cellSize.y)});
  }
}

}  // namespace tisa::engine
