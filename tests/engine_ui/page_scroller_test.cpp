#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/page_scroller.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

namespace {

// An 800 x 400 view in the middle of the screen with five pages and arrow buttons below.
struct PagesScene {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* viewObject = MakeBox(world, "View", canvas, {0, 0}, {800, 400});
  GameObject* contentObject = world.CreateObject("Content", viewObject->transform(), true);
  Button* prev = MakeBox(world, "Prev", canvas, {-300, -350}, {100, 100})->AddComponent<Button>();
  Button* next = MakeBox(world, "Next", canvas, {300, -350}, {100, 100})->AddComponent<Button>();
  HorizontalScrollSnap* pages = viewObject->AddComponent<HorizontalScrollSnap>();
  std::vector<int> changes;

  explicit PagesScene(int start = 0) {
    for (int i = 0; i < 5; ++i) MakeBox(world, "Page", contentObject, {0, 0}, {10, 10});
    pages->content = contentObject->rectTransform();
    pages->prevButton = prev;
    pages->nextButton = next;
    pages->startingScreen = start;
    pages->onPageChanged.push_back([this](int p) { changes.push_back(p); });
    Frames(world);
  }
  void Settle() { Frames(world, 120); }
  // Where page `i`'s middle is on screen.
  float PageX(int i) { return ScreenCentre(contentObject->rectTransform()->GetChild(i)->gameObject()).x; }
};

}  // namespace

TEST(HorizontalScrollSnap, StartsOnTheStartingPageWithTheArrowsSetForIt) {
  struct Case {
    int start, page;
    bool prev, next;
  };
  for (Case c : {Case{0, 0, false, true}, Case{3, 3, true, true}, Case{4, 4, true, false}, Case{10, 4, true, false}}) {
    PagesScene s(c.start);
    EXPECT_EQ(s.pages->CurrentPage(), c.page) << c.start;
    EXPECT_FLOAT_EQ(s.PageX(c.page), 960) << c.start;  // shown at once, no glide
    EXPECT_EQ(s.prev->interactable, c.prev) << c.start;
    EXPECT_EQ(s.next->interactable, c.next) << c.start;
    EXPECT_TRUE(s.changes.empty());
  }
}

TEST(HorizontalScrollSnap, NextAndPreviousStepOnePageAndStopAtTheEnds) {
  PagesScene s(3);
  Click(s.world, ScreenCentre(s.next->gameObject()));
  EXPECT_EQ(s.pages->CurrentPage(), 4);
  EXPECT_FALSE(s.next->interactable);
  Click(s.world, ScreenCentre(s.next->gameObject()));  // not pressable at the end
  s.pages->NextScreen();                                 // nor from code
  EXPECT_EQ(s.pages->CurrentPage(), 4);
  s.Settle();
  EXPECT_NEAR(s.PageX(4), 960, 0.01);
  EXPECT_FALSE(s.pages->IsMoving());

  for (int i = 0; i < 6; ++i) s.pages->PreviousScreen();
  EXPECT_EQ(s.pages->CurrentPage(), 0);
  EXPECT_FALSE(s.prev->interactable);
  EXPECT_TRUE(s.next->interactable);
  EXPECT_EQ(s.changes, (std::vector<int>{4, 3, 2, 1, 0}));
  s.Settle();
  s.pages->GoToScreen(2);
  Frames(s.world, 3);
  EXPECT_TRUE(s.pages->IsMoving());  // gliding, not jumping
  EXPECT_GT(s.PageX(2), 960 + 1);
  s.Settle();
  EXPECT_NEAR(s.PageX(2), 960, 0.01);
}

TEST(HorizontalScrollSnap, SwipesTurnThePageAndShortDragsSnapBack) {
  PagesScene s(1);
  // A swipe that starts on a button of the page turns the page without pressing it.
  int presses = 0;
  GameObject* page = s.contentObject->rectTransform()->GetChild(1)->gameObject();
  MakeBox(s.world, "Chapter", page, {0, 0}, {300, 300})->AddComponent<Button>()->AddListener([&] { ++presses; });
  Frames(s.world);
  Drag(s.world, {1100, 540}, {950, 540});  // 150 px to the left: next page
  EXPECT_EQ(s.pages->CurrentPage(), 2);
  EXPECT_EQ(presses, 0);
  s.Settle();
  Drag(s.world, {900, 540}, {960, 540});  // 60 px: too short, back to the same page
  EXPECT_EQ(s.pages->CurrentPage(), 2);
  s.Settle();
  EXPECT_NEAR(s.PageX(2), 960, 0.01);
  Drag(s.world, {1300, 540}, {0, 540}, 10);  // more than a page and a half: the nearest page
  EXPECT_EQ(s.pages->CurrentPage(), 4);
  Drag(s.world, {700, 540}, {900, 540});  // to the right: previous page
  EXPECT_EQ(s.pages->CurrentPage(), 3);
  EXPECT_EQ(s.changes, (std::vector<int>{2, 4, 3}));
}

TEST(HorizontalScrollSnap, ArrowKeysStepThePagesWhenAsked) {
  PagesScene s(2);
  s.world.input().KeyDown(SDLK_RIGHT);
  Frames(s.world);
  s.world.input().KeyUp(SDLK_RIGHT);
  EXPECT_EQ(s.pages->CurrentPage(), 2);  // off by default: the scene's own code steps
  s.pages->useArrowKeys = true;
  s.world.input().KeyDown(SDLK_RIGHT);
  Frames(s.world);
  s.world.input().KeyUp(SDLK_RIGHT);
  Frames(s.world, 2);  // held keys do not repeat
  EXPECT_EQ(s.pages->CurrentPage(), 3);
  s.world.input().KeyDown(SDLK_LEFT);
  Frames(s.world);
  s.world.input().KeyUp(SDLK_LEFT);
  s.world.input().KeyDown(SDLK_LEFT);
  Frames(s.world);
  EXPECT_EQ(s.pages->CurrentPage(), 1);
}
