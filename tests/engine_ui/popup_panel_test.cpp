#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/popup_panel.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

namespace {

// A hidden 600 x 400 pop-up with a button in its middle, at scale 2 to show the rest scale
// is kept.
struct PopupScene {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* panelObject = MakeBox(world, "Popup", canvas, {0, 0}, {600, 400});
  PopupPanel* panel = panelObject->AddComponent<PopupPanel>();
  Button* button = MakeBox(world, "Ok", panelObject, {0, 0}, {100, 50})->AddComponent<Button>();
  int clicks = 0;
  PopupScene() {
    // The scale is set before the first Show, so that the panel can find 2 as the scale to come
    // back to.
    panelObject->transform()->SetLocalScale({2, 2, 1});
    panelObject->SetActive(false);
    button->AddListener([this] { ++clicks; });
    Frames(world);
  }
  float alpha() const { return panelObject->GetComponent<CanvasGroup>()->alpha; }
  float scale() const { return panelObject->transform()->localScale().x; }
};

}  // namespace

TEST(PopupPanel, ShowOpensAtOnceAndTheAnimationEndsWhole) {
  PopupScene s;
  EXPECT_FALSE(s.panel->IsVisible());
  s.panel->Show();
  EXPECT_TRUE(s.panel->IsVisible());
  EXPECT_TRUE(s.panelObject->activeSelf());
  EXPECT_FLOAT_EQ(s.alpha(), 0);
  Frames(s.world, 4);  // mid-way
  EXPECT_GT(s.alpha(), 0);
  EXPECT_LT(s.alpha(), 1);
  EXPECT_TRUE(s.panel->IsAnimating());
  // Four and eight frames make 0.2 s.
  Frames(s.world, 8);  // past 0.15 s
  EXPECT_FALSE(s.panel->IsAnimating());
  EXPECT_FLOAT_EQ(s.alpha(), 1);
  EXPECT_FLOAT_EQ(s.scale(), 2);
  s.panel->Show();  // already open: nothing restarts
  EXPECT_FALSE(s.panel->IsAnimating());
  Click(s.world, {960, 540});
  EXPECT_EQ(s.clicks, 1);
}

TEST(PopupPanel, HideIsInvisibleAtOnceAndSwitchesTheObjectOffAtTheEnd) {
  PopupScene s;
  s.panel->Show();
  Frames(s.world, 12);
  s.panel->Hide();
  EXPECT_FALSE(s.panel->IsVisible());
  // The object must stay active until the closing animation is over, so IsVisible and activeSelf
  // differ for a while.
  EXPECT_TRUE(s.panelObject->activeSelf());  // still closing
  Click(s.world, {960, 540});               // controls of a closing panel take no presses
  EXPECT_EQ(s.clicks, 0);
  Frames(s.world, 12);
  EXPECT_FALSE(s.panelObject->activeSelf());
  EXPECT_FLOAT_EQ(s.alpha(), 1);  // left at rest for the next opening
  EXPECT_FLOAT_EQ(s.scale(), 2);
  s.panel->Hide();  // already hidden: nothing happens
  EXPECT_FALSE(s.panelObject->activeSelf());
}

TEST(PopupPanel, ShowWhileClosingTurnsRoundAndStaysOpen) {
  PopupScene s;
  s.panel->Show();
  Frames(s.world, 12);
  s.panel->Hide();
  Frames(s.world, 4);
  s.panel->Show();
  EXPECT_TRUE(s.panel->IsVisible());
  // Fifteen frames, 0.25 s, are longer than a whole animation, so a closing that was still pending
  // would have switched the object off by now.
  Frames(s.world, 15);
  EXPECT_TRUE(s.panelObject->activeSelf());
  EXPECT_FLOAT_EQ(s.alpha(), 1);
  EXPECT_FLOAT_EQ(s.scale(), 2);
  Click(s.world, {960, 540});
  EXPECT_EQ(s.clicks, 1);
}

TEST(PopupPanel, APanelSwitchedOffByOtherCodeIsNotVisibleAndOpensWholeAgain) {
  PopupScene s;
  s.panel->Show();
  Frames(s.world, 3);
  s.panelObject->SetActive(false);  // in the middle of the opening
  EXPECT_FALSE(s.panel->IsVisible());
  // Switching off must restore the rest scale straight away, with no frame run in between.
  EXPECT_FLOAT_EQ(s.scale(), 2);
  // The object is switched on directly, without Show, and must still count as open, with full
  // alpha and not the value the opening had reached.
  s.panelObject->SetActive(true);
  EXPECT_TRUE(s.panel->IsVisible());
  EXPECT_FLOAT_EQ(s.alpha(), 1);
}
