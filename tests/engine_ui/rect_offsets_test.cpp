#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

// Moving one corner of a rectangle leaves the other where it was, for any pivot.
TEST(RectTransformOffsets, EachCornerMovesAloneWhateverThePivot) {
  World w;
  GameObject* canvas = MakeCanvas(w);
  struct Case {
    Vector2 pivot;
  } cases[] = {{{0.5f, 0.5f}}, {{0, 0}}, {{1, 1}}, {{0.25f, 0.8f}}};
  for (const Case& c : cases) {
    GameObject* o = MakeBox(w, "box", canvas, {100, 50}, {200, 100});
    RectTransform* rt = o->rectTransform();
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition({100, 50});
    Rect before = rt->WorldRect();
    Vector2 max = rt->offsetMax();
    rt->SetOffsetMin({0, rt->offsetMin().y - 40});  // left edge to the anchor, bottom 40 lower
    Rect after = rt->WorldRect();
    EXPECT_FLOAT_EQ(rt->offsetMin().x, 0);
    EXPECT_FLOAT_EQ(after.x + after.width, before.x + before.width) << "right edge stays";
    EXPECT_FLOAT_EQ(after.y + after.height, before.y + before.height) << "top edge stays";
    EXPECT_FLOAT_EQ(after.y, before.y - 40);
    EXPECT_EQ(rt->offsetMax(), max);
    rt->SetOffsetMax({max.x + 30, max.y});
    EXPECT_FLOAT_EQ(rt->WorldRect().x, after.x) << "left edge stays";
    EXPECT_FLOAT_EQ(rt->WorldRect().width, after.width + 30);
  }
}

// Stretched rectangles read their margins as offsets (left/bottom positive, right/top negative).
TEST(RectTransformOffsets, StretchedMarginsReadAsOffsets) {
  World w;
  GameObject* canvas = MakeCanvas(w);
  GameObject* o = MakeBox(w, "fill", canvas, {}, {});
  o->rectTransform()->Stretch(10, 20, 30, 40);
  EXPECT_EQ(o->rectTransform()->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(o->rectTransform()->offsetMax(), (Vector2{-30, -40}));
}
