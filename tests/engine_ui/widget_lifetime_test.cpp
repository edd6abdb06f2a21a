#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

// Widgets leave nothing behind that points at them once they are gone (run under the
// sanitizers, these catch dangling handlers).

TEST(WidgetLifetime, DestroyingAnOpenDropdownTakesItsListAlong) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* o = MakeBox(world, "Dropdown", canvas, {0, 0}, {300, 60});
  auto* d = o->AddComponent<Dropdown>();
  d->options = {"a", "b", "c"};
  Frames(world);
  Click(world, {960, 540});
  ASSERT_TRUE(d->IsExpanded());
  // The position is read while the list is open, because its buttons go away with the dropdown.
  Vector2 item = ScreenCentre(d->itemButtons()[1]->gameObject());
  world.Destroy(o);
  Frames(world);
  EXPECT_EQ(world.Find("Dropdown List"), nullptr);
  EXPECT_EQ(world.Find("Dropdown Blocker"), nullptr);
  Click(world, item);  // where the list was: nothing left to call
}

TEST(WidgetLifetime, ArrowButtonsOutliveTheirPageScroller) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* view = MakeBox(world, "View", canvas, {0, 200}, {400, 200});
  GameObject* content = world.CreateObject("Content", view->transform(), true);
  for (int i = 0; i < 3; ++i) MakeBox(world, "Page", content, {0, 0}, {10, 10});
  Button* next = MakeBox(world, "Next", canvas, {0, -300}, {100, 100})->AddComponent<Button>();
  auto* pages = view->AddComponent<HorizontalScrollSnap>();
  pages->content = content->rectTransform();
  pages->nextButton = next;
  Frames(world);
  world.Destroy(view);
  Frames(world);
  Click(world, ScreenCentre(next->gameObject()));
  EXPECT_TRUE(next->Press());  // the button still works; its handler finds no scroller
}

TEST(WidgetLifetime, APopupDestroyedWhileClosingAndAViewWithoutContentAreHarmless) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* panelObject = MakeBox(world, "Popup", canvas, {0, 0}, {300, 300});
  auto* panel = panelObject->AddComponent<PopupPanel>();
  Frames(world);
  panel->Hide();
  Frames(world, 2);
  world.Destroy(panelObject);
  Frames(world, 20);  // the close animation's end finds no panel
  EXPECT_EQ(world.tweens().count(), 0u);

  GameObject* viewObject = MakeBox(world, "View", canvas, {0, 0}, {300, 300});
  auto* view = viewObject->AddComponent<ScrollRect>();
  Drag(world, {960, 540}, {960, 700});
  world.input().Scroll(-2);
  Frames(world);
  view->SetNormalizedPosition({0.5f, 0.5f});
  // With no content there is nothing to scroll, so the position reads zero even after 0.5 was
  // written.
  EXPECT_EQ(view->normalizedPosition(), (Vector2{0, 0}));
}
