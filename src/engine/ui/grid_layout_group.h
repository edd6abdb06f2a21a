#pragma once
// Places the object's active children in a grid of equal cells, in child order: row by row
// (or column by column) from the start corner. Flexible: as many columns as the width holds
// (rows as the height holds when filling columns first); a fixed column count takes as many
// rows as the children need, and a fixed row count as many columns. The block of cells sits inside the padding by `childAlignment`. Every child gets the
// cell's size and is anchored to the parent's upper-left corner; its scale is left alone.
// The fields are read at every layout pass, so changing `cellSize` or the constraint at run
// time re-places the children on the next pass.

#include "engine/core/component.h"
#include "engine/ui/layout_group.h"
#include "engine/core/math.h"

namespace tisa::engine {

class RectTransform;

class GridLayoutGroup : public Component, public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };  // fill rows first, or columns first
  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Padding padding;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Alignment childAlignment = Alignment::UpperLeft;
  // Grow or shrink this object to hold every cell along the axis the grid extends in
  // (height for flexible or fixed columns, width for fixed rows); for scroll contents.
  bool resizeToContent = false;

  struct Shape {
    int columns = 0, rows = 0;
  };
  // Columns and rows used for `childCount` children in the current rectangle.
  Shape ShapeFor(int childCount) const;
  // Size of the block of cells plus padding for `childCount` children.
  Vector2 RequiredSize(int childCount) const;
  // Places the children now (the layout pass calls it every frame).
  void Arrange() override;

 private:
  RectTransform* rect() const;
};

}  // namespace tisa::engine
