#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/platform/input.h"
#include "engine/core/physics2d.h"
#include "engine/ui/pointer_events.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"

using namespace tisa::engine;

namespace {
// Implements the handler interfaces so that one object can receive each kind of event; the shared
// list shows their order across kinds.
struct Listener : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                  IPointerExitHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

using Events = std::vector<std::string>;

// A 200 x 200 button in the middle of the screen (screen 860..1060 x 440..640).
Listener* MakeButton(World& w) {
  GameObject* canvas = w.CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->rectTransform()->SetSizeDelta({1920, 1080});
  GameObject* b = w.CreateObject("Button", canvas->transform(), true);
  b->rectTransform()->SetSizeDelta({200, 200});
  b->AddComponent<Image>();
  return b->AddComponent<Listener>();
}
}  // namespace

TEST(Pointer, PressAndReleaseOnTheSameObjectClicks) {
  World world;
  Listener* l = MakeButton(world);
  world.input().PointerMove(-1, {960, 540});
  world.input().PointerDown(-1, {960, 540});
  world.Step(1.0f / 60);
  // Released 3 px right and 1 px up from the press, still on the button, so a slight slip counts
  // as a click.
  world.input().PointerUp(-1, {963, 541});
  world.Step(1.0f / 60);
  EXPECT_EQ(l->events, (Events{"enter", "down", "up", "click"}));
}

TEST(Pointer, DragBeginsPastTheThresholdAndCancelsTheClick) {
  World world;
  Listener* l = MakeButton(world);
  world.eventSystem().pixelDragThreshold = 10;
  world.input().PointerDown(-1, {960, 540});
  world.input().PointerMove(-1, {966, 540});  // 6 px: no drag yet
  world.Step(1.0f / 60);
  EXPECT_EQ(l->events, (Events{"enter", "down"}));
  // 975 is 15 px from the press and past the threshold of 10, so this move gives both "begin" and
  // the first "drag"; the move to 990 gives the second.
  world.input().PointerMove(-1, {975, 540});
  world.input().PointerMove(-1, {990, 540});
  world.input().PointerUp(-1, {990, 540});
  world.Step(1.0f / 60);
  // The release at x 990 is still on the button, which ends at 1060, so it is the drag that
  // suppresses the click. "up" comes before "end".
  EXPECT_EQ(l->events, (Events{"enter", "down", "begin", "drag", "drag", "up", "end"}));
}

TEST(Pointer, EnterAndExitFollowTheMouseAndTouchEndsHover) {
  World world;
  Listener* l = MakeButton(world);
  world.input().PointerMove(-1, {960, 540});
  // Both moves come before a single step, yet enter and exit are both reported: moves are handled
  // one by one, not reduced to the last position.
  world.input().PointerMove(-1, {100, 100});
  world.Step(1.0f / 60);
  EXPECT_EQ(l->events, (Events{"enter", "exit"}));
  l->events.clear();
  // A finger has no position before it lands, so the press itself brings "enter", and lifting it
  // brings "exit" although the point is still on the button.
  world.input().PointerDown(3, {960, 540});
  world.input().PointerUp(3, {960, 540});
  world.Step(1.0f / 60);
  EXPECT_EQ(l->events, (Events{"enter", "down", "up", "click", "exit"}));
  EXPECT_EQ(world.input().touchCount(), 0);
}

TEST(Pointer, WorldAreasReceiveEventsBehindTheInterface) {
  World world;
  Listener* button = MakeButton(world);
  GameObject* area = world.CreateObject("area");
  area->transform()->SetLocalPosition({-500, 0, 0});  // screen x 460
  // World x -500 is screen x 960 - 500 = 460, so the area spans 410 to 510, well left of the
  // button's edge at 860.
  area->AddComponent<BoxCollider2D>()->size = {100, 100};
  auto* al = area->AddComponent<Listener>();
  // The canvas covers this point but has no image of its own there, so the press goes through to
  // the collider.
  world.input().PointerDown(-1, {460, 540});
  world.input().PointerUp(-1, {460, 540});
  world.Step(1.0f / 60);
  EXPECT_EQ(al->events, (Events{"enter", "down", "up", "click"}));
  EXPECT_TRUE(button->events.empty());
}

TEST(Pointer, AWorldAreaTakesPressesUnderAnInterfaceCatchAll) {
  World world;
  GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->rectTransform()->SetSizeDelta({1920, 1080});
  GameObject* shade = world.CreateObject("catch-all", canvas->transform(), true);
  shade->rectTransform()->Anchor({0.5f, 0.5f}, {0, 0}, {1920, 1080});
  shade->AddComponent<Image>();  // answers no pointer event
  GameObject* area = world.CreateObject("area");
  area->transform()->SetLocalPosition({-500, 0, 0});
  area->AddComponent<BoxCollider2D>()->size = {100, 100};
  auto* al = area->AddComponent<Listener>();
  world.input().PointerDown(-1, {460, 540});
  world.input().PointerUp(-1, {460, 540});
  world.Step(1.0f / 60);
  EXPECT_EQ(al->events, (Events{"enter", "down", "up", "click"}));
  // Where no area lies under it, the catch-all is what the pointer is over.
  EXPECT_EQ(world.eventSystem().RaycastAt({1500, 540}), shade);
}

TEST(Pointer, FingersHoldTheMouseButtonUntilTheLastOneLifts) {
  World world;
  Input& in = world.input();
  in.PointerDown(0, {100, 100});
  EXPECT_TRUE(in.GetMouseButtonDown());
  EXPECT_TRUE(in.GetMouseButton());
  in.EndFrame();
  in.PointerDown(1, {300, 100});
  EXPECT_FALSE(in.GetMouseButtonDown()) << "a second finger is not a new press";
  in.PointerUp(0, {100, 100});
  EXPECT_TRUE(in.GetMouseButton());
  EXPECT_FALSE(in.GetMouseButtonUp());
  in.EndFrame();
  in.PointerUp(1, {300, 100});
  EXPECT_FALSE(in.GetMouseButton());
  EXPECT_TRUE(in.GetMouseButtonUp());
}
