#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

namespace {

// A 400 x 300 view in the middle of the screen (screen x 760..1160, y 390..690) over a
// content 900 high (600 hidden), with a vertical bar beside it (screen y 390..690).
struct VerticalScene {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* viewObject = MakeBox(world, "View", canvas, {0, 0}, {400, 300});
  GameObject* contentObject = world.CreateObject("Content", viewObject->transform(), true);
  GameObject* barObject = MakeBox(world, "Bar", canvas, {250, 0}, {20, 300});
  GameObject* handleObject = world.CreateObject("Handle", barObject->transform(), true);
  ScrollRect* view = viewObject->AddComponent<ScrollRect>();
  Scrollbar* bar = barObject->AddComponent<Scrollbar>();

  VerticalScene() {
    contentObject->rectTransform()->Anchor({0.5f, 1}, {0, 0}, {400, 900});
    contentObject->AddComponent<Image>();
    handleObject->AddComponent<Image>();
    bar->handleRect = handleObject->rectTransform();
    bar->direction = Scrollbar::Direction::BottomToTop;
    view->content = contentObject->rectTransform();
    view->horizontal = false;
    view->inertia = false;
    view->verticalScrollbar = bar;
    Frames(world);
  }
  float contentTop() const { return contentObject->rectTransform()->WorldRect().max().y; }
};

}  // namespace

TEST(ScrollRect, DraggingMovesTheContentInsideItsLimitsAndTheBarFollows) {
  VerticalScene s;
  EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 1);  // top shown
  EXPECT_FLOAT_EQ(s.bar->value(), 1);
  EXPECT_NEAR(s.bar->size(), 1.0f / 3, 1e-5);

  Drag(s.world, {960, 540}, {960, 840});  // content up by 300 of 600 hidden
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 0.5f, 1e-4);
  EXPECT_NEAR(s.bar->value(), 0.5f, 1e-4);
  EXPECT_NEAR(s.contentTop(), 450, 0.01);

  Drag(s.world, {960, 540}, {960, 1040});  // further than there is content
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 0, 1e-4);
  EXPECT_NEAR(s.bar->value(), 0, 1e-4);
  EXPECT_NEAR(s.contentObject->rectTransform()->WorldRect().min().y, -150, 0.01);  // bottom at the view's bottom

  Drag(s.world, {960, 680}, {960, 0});  // back down past the top
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 1, 1e-4);
  EXPECT_NEAR(s.contentTop(), 150, 0.01);
}

TEST(ScrollRect, AValueWrittenToTheBarMovesTheContentClampedAndIsKeptAsWritten) {
  VerticalScene s;
  s.bar->SetValue(0.25f);
  Frames(s.world);
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 0.25f, 1e-4);
  EXPECT_NEAR(s.contentTop(), 150 + 450, 0.01);

  // A key stepper may run a little past the end: the content stops at the top and the bar
  // reads what was written, so the stepper sees its own value again.
  s.bar->SetValue(1.02f);
  Frames(s.world, 3);
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 1, 1e-4);
  EXPECT_FLOAT_EQ(s.bar->value(), 1.02f);

  s.view->SetVerticalNormalizedPosition(0.75f);
  Frames(s.world);
  EXPECT_NEAR(s.bar->value(), 0.75f, 1e-4);
}

TEST(ScrollRect, DraggingTheHandleOrPressingTheBarScrolls) {
  VerticalScene s;
  // The handle covers the top third of the bar (screen y 590..690).
  Drag(s.world, {1210, 640}, {1210, 540});  // down by 100 of 200 travel
  EXPECT_NEAR(s.bar->value(), 0.5f, 1e-4);
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 0.5f, 1e-4);
  Click(s.world, {1210, 395});  // on the bar near its bottom
  Frames(s.world);
  EXPECT_NEAR(s.bar->value(), 0, 1e-4);
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 0, 1e-4);
  // A canvas group that switches interaction off holds the bar still.
  s.canvas->AddComponent<CanvasGroup>()->interactable = false;
  Click(s.world, {1210, 685});
  EXPECT_NEAR(s.bar->value(), 0, 1e-4);
}

TEST(ScrollRect, TheWheelScrollsOnlyWithThePointerOverTheView) {
  VerticalScene s;
  s.world.input().PointerMove(-1, {1500, 540});
  s.world.input().Scroll(-1);
  Frames(s.world);
  EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 1);
  s.world.input().PointerMove(-1, {960, 540});
  s.world.input().Scroll(-1);  // one notch down: 40 px further into the content
  Frames(s.world);
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 1 - 40.0f / 600, 1e-4);
  s.world.input().Scroll(5);  // up past the top
  Frames(s.world);
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 1, 1e-4);
}

TEST(ScrollRect, HorizontalViewFollowsItsBarBothWays) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* viewObject = MakeBox(world, "View", canvas, {0, 0}, {400, 300});
  GameObject* contentObject = world.CreateObject("Content", viewObject->transform(), true);
  contentObject->rectTransform()->Anchor({0, 0.5f}, {0, 0}, {1200, 300});  // 800 hidden to the right
  contentObject->AddComponent<Image>();
  GameObject* barObject = MakeBox(world, "Bar", canvas, {0, -200}, {400, 20});
  auto* bar = barObject->AddComponent<Scrollbar>();
  auto* view = viewObject->AddComponent<ScrollRect>();
  view->content = contentObject->rectTransform();
  view->vertical = false;
  view->inertia = false;
  view->horizontalScrollbar = bar;
  Frames(world);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  Drag(world, {1100, 540}, {700, 540});  // content left by 400
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
  bar->SetValue(1);
  Frames(world);
  EXPECT_NEAR(contentObject->rectTransform()->WorldRect().max().x, 200, 0.01);  // right edge at the view's
}

TEST(ScrollRect, ContentSmallerThanTheViewStaysAtTheUpperLeft) {
  VerticalScene s;
  s.contentObject->rectTransform()->SetSizeDelta({400, 200});
  Frames(s.world);
  Drag(s.world, {960, 600}, {960, 400});
  EXPECT_NEAR(s.contentTop(), 150, 0.01);
  EXPECT_FLOAT_EQ(s.bar->size(), 1);
}

TEST(ScrollRect, AFlingGlidesOnAndStopsAtTheEdge) {
  VerticalScene s;
  s.view->inertia = true;
  Drag(s.world, {960, 540}, {960, 640}, 2);  // 100 px in two frames: fast
  float released = s.view->verticalNormalizedPosition();
  Frames(s.world, 10);
  float later = s.view->verticalNormalizedPosition();
  EXPECT_LT(later, released);  // kept moving
  Frames(s.world, 300);
  EXPECT_GE(s.view->verticalNormalizedPosition(), 0);
  EXPECT_EQ(s.view->velocity().y, 0);
}
