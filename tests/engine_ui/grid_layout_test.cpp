#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

namespace {

using Grid = GridLayoutGroup;

// A 1400 x 660 board window with `count` cells under a grid.
struct GridScene {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* window = MakeBox(world, "GameWindow", canvas, {0, 0}, {1400, 660});
  Grid* grid = window->AddComponent<Grid>();
  std::vector<GameObject*> cells;

  explicit GridScene(int count) {
    for (int i = 0; i < count; ++i) cells.push_back(MakeBox(world, "Cell", window, {0, 0}, {10, 10}));
  }
  void Arrange() { grid->Arrange(); }
  // Upper-left corner of a cell, measured from the window's upper-left (x right, y down).
  Vector2 Corner(int i) const {
    Rect w = window->rectTransform()->WorldRect(), c = cells[i]->rectTransform()->WorldRect();
    return {c.x - w.x, (w.y + w.height) - (c.y + c.height)};
  }
  Vector2 Size(int i) const { return cells[i]->rectTransform()->size(); }
};

void ExpectCorner(const GridScene& s, int i, Vector2 want) {
  Vector2 got = s.Corner(i);
  EXPECT_NEAR(got.x, want.x, 0.01) << "cell " << i;
  EXPECT_NEAR(got.y, want.y, 0.01) << "cell " << i;
}

}  // namespace

TEST(GridLayoutGroup, FixedColumnCountPlacesActiveChildrenRowByRow) {
  GridScene s(8);
  s.grid->constraint = Grid::Constraint::FixedColumnCount;
  s.grid->constraintCount = 3;
  s.grid->cellSize = {100, 50};
  s.grid->spacing = {10, 20};
  // The first value is the left padding and the third the top one, hence the start at {5, 7}
  // below.
  s.grid->padding = {5, 0, 7, 0};
  s.cells[1]->SetActive(false);  // skipped: the others close up
  s.Arrange();
  // Active cells in order: 0, 2, 3, 4, 5, 6, 7 -> slots 0..6.
  int slot = 0;
  for (int i : {0, 2, 3, 4, 5, 6, 7}) {
    // A step is the cell plus its spacing: 100 + 10 across and 50 + 20 down. Slot 4 is column 1,
    // row 1, so its corner is {115, 77}.
    ExpectCorner(s, i, {5 + float(slot % 3) * 110, 7 + float(slot / 3) * 70});
    EXPECT_EQ(s.Size(i), (Vector2{100, 50}));
    ++slot;
  }
}

TEST(GridLayoutGroup, FixedRowCountTakesAsManyColumnsAsTheChildrenNeed) {
  GridScene s(5);
  s.grid->constraint = Grid::Constraint::FixedRowCount;
  s.grid->constraintCount = 2;
  s.grid->cellSize = {200, 200};
  s.Arrange();
  // Five cells in two rows need 5 / 2 rounded up, 3 columns. Filling still goes along the rows, so
  // the second row holds cells 3 and 4.
  EXPECT_EQ(s.grid->ShapeFor(5).columns, 3);
  for (int i = 0; i < 5; ++i) ExpectCorner(s, i, {float(i % 3) * 200, float(i / 3) * 200});
}

TEST(GridLayoutGroup, ChangingTheCellSizeAtRunTimeReplacesTheCells) {
  GridScene s(6);
  s.grid->constraint = Grid::Constraint::FixedColumnCount;
  s.grid->constraintCount = 3;
  s.grid->cellSize = {300, 300};
  Frames(s.world);  // the layout pass places them
  ExpectCorner(s, 4, {300, 300});
  // The board shrinks its cells to fit: s = (660 - space) / rows.
  s.grid->cellSize = {200, 200};
  s.grid->constraint = Grid::Constraint::FixedRowCount;
  s.grid->constraintCount = 2;
  // Arrange is not called here; the layout pass must take up the changed fields by itself.
  Frames(s.world);
  ExpectCorner(s, 4, {200, 200});
  EXPECT_EQ(s.Size(4), (Vector2{200, 200}));
}

TEST(GridLayoutGroup, FlexibleFitsColumnsToTheWidth) {
  GridScene s(6);
  s.grid->cellSize = {300, 100};
  s.grid->spacing = {50, 0};
  // One spacing is added to the width because the last column has none after it: four columns take
  // 4 * 300 + 3 * 50 = 1350, and a fifth would need 1700.
  s.Arrange();  // (1400 + 50) / 350 -> 4 columns
  EXPECT_EQ(s.grid->ShapeFor(6).columns, 4);
  ExpectCorner(s, 3, {1050, 0});
  ExpectCorner(s, 4, {0, 100});
  // Filling columns first, the height decides: 660 / 300 -> 2 rows, 3 columns.
  s.grid->startAxis = Grid::Axis::Vertical;
  s.grid->cellSize = {100, 300};
  s.Arrange();
  EXPECT_EQ(s.grid->ShapeFor(6).rows, 2);
  ExpectCorner(s, 1, {0, 300});
  // The spacing of 50 is still set, so the second column starts at 100 + 50.
  ExpectCorner(s, 2, {150, 0});
}

TEST(GridLayoutGroup, AlignmentAndStartCornerMoveTheBlock) {
  struct Case {
    Grid::Alignment align;
    Grid::Corner corner;
    Vector2 first, last;  // corners of cell 0 and cell 3 (2 x 2 cells of 100)
  };
  // The block is 200 x 200, leaving 1200 x 460 free. Centring moves it by half of that, {600,
  // 230}, and LowerRight by all of it. The start corner only changes which slot inside the block
  // cell 0 takes.
  const Case cases[] = {
      {Grid::Alignment::UpperLeft, Grid::Corner::UpperLeft, {0, 0}, {100, 100}},
      {Grid::Alignment::MiddleCenter, Grid::Corner::UpperLeft, {600, 230}, {700, 330}},
      {Grid::Alignment::LowerRight, Grid::Corner::UpperLeft, {1200, 460}, {1300, 560}},
      {Grid::Alignment::UpperLeft, Grid::Corner::LowerRight, {100, 100}, {0, 0}},
      {Grid::Alignment::UpperLeft, Grid::Corner::UpperRight, {100, 0}, {0, 100}},
  };
  for (const Case& c : cases) {
    GridScene s(4);
    s.grid->constraint = Grid::Constraint::FixedColumnCount;
    s.grid->constraintCount = 2;
    s.grid->childAlignment = c.align;
    s.grid->startCorner = c.corner;
    s.Arrange();
    ExpectCorner(s, 0, c.first);
    ExpectCorner(s, 3, c.last);
  }
}

TEST(GridLayoutGroup, ResizeToContentGrowsAScrollListToHoldEveryRow) {
  GridScene s(7);
  s.grid->constraint = Grid::Constraint::FixedColumnCount;
  s.grid->constraintCount = 2;
  s.grid->cellSize = {100, 100};
  s.grid->spacing = {0, 10};
  s.grid->padding = {0, 0, 20, 20};
  s.grid->resizeToContent = true;
  s.Arrange();
  EXPECT_FLOAT_EQ(s.window->rectTransform()->size().y, 4 * 100 + 3 * 10 + 40);
  EXPECT_FLOAT_EQ(s.window->rectTransform()->size().x, 1400);
}
