#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/check_image.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

namespace {

// Members are initialised in the order they are declared, and each of the first four needs the one
// before it, so they must not be reordered. The handlers hold this, so a scene must not be copied
// or moved.
struct ButtonScene {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* object = MakeBox(world, "Button", canvas, {0, 0}, {200, 100});
  Button* button = object->AddComponent<Button>();
  std::vector<std::string> calls;
  ButtonScene() {
    button->AddListener([this] { calls.push_back("first"); });
    button->AddListener([this] { calls.push_back("second"); });
    Frames(world);
  }
};

}  // namespace

TEST(Button, ClickRunsEveryHandlerInOrderAndOnlyOnTheButton) {
  ButtonScene s;
  Click(s.world, {960, 540});
  EXPECT_EQ(s.calls, (std::vector<std::string>{"first", "second"}));
  s.calls.clear();
  // The button covers x 860 to 1060, so 1200 is outside it.
  Click(s.world, {1200, 540});  // beside the button
  Drag(s.world, {960, 540}, {1200, 540});  // released elsewhere
  EXPECT_TRUE(s.calls.empty());
  // A handler added while the click runs waits for the next click.
  s.button->AddListener([&] { s.button->AddListener([&] { s.calls.push_back("late"); }); });
  Click(s.world, {960, 540});
  EXPECT_EQ(s.calls, (std::vector<std::string>{"first", "second"}));
}

TEST(Button, PressableFlagAndCanvasGroupsStopClicksAndCodePresses) {
  ButtonScene s;
  s.button->interactable = false;
  Click(s.world, {960, 540});
  EXPECT_FALSE(s.button->Press());
  EXPECT_TRUE(s.calls.empty());
  EXPECT_EQ(s.button->state(), Button::State::Disabled);

  s.button->interactable = true;
  // The group sits on the canvas, not on the button: it blocks the controls below it even though
  // the button's own flag is true again.
  CanvasGroup* group = s.canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  Click(s.world, {960, 540});
  EXPECT_TRUE(s.calls.empty());
  group->interactable = true;
  // Press runs the handlers before it returns, so both calls are counted without running a frame.
  EXPECT_TRUE(s.button->Press());
  EXPECT_EQ(s.calls.size(), 2u);
}

TEST(Button, DisabledButtonStillTakesTheClickFromWhatLiesBehind) {
  ButtonScene s;
  GameObject* inner = MakeBox(s.world, "Inner", s.object, {0, 0}, {50, 50});
  auto* innerButton = inner->AddComponent<Button>();
  // The inner button lies over the middle of the outer one. Being disabled, it must still absorb
  // the click and not hand it up to its parent.
  innerButton->interactable = false;
  Frames(s.world);
  Click(s.world, {960, 540});
  EXPECT_TRUE(s.calls.empty());
}

TEST(Button, TintFollowsTheStateWithoutTouchingTheGraphicsColour) {
  ButtonScene s;
  Image* image = s.object->GetComponent<Image>();
  image->color = Color::Hex(0x336699);
  // With no fade the tint reaches its target within the frames run here, so exact comparison
  // works.
  s.button->fadeDuration = 0;
  s.world.input().PointerMove(-1, {960, 540});
  Frames(s.world);
  EXPECT_EQ(s.button->state(), Button::State::Highlighted);
  EXPECT_EQ(image->tint, s.button->highlightedColor);

  s.world.input().PointerDown(-1, {960, 540});
  Frames(s.world);
  EXPECT_EQ(image->tint, s.button->pressedColor);
  EXPECT_FLOAT_EQ(s.object->transform()->localScale().x, 0.95f);
  s.world.input().PointerUp(-1, {960, 540});
  // The pointer has to leave the button as well; if it stayed over it after the release, the state
  // would be Highlighted and not normal.
  s.world.input().PointerMove(-1, {100, 100});
  Frames(s.world);
  EXPECT_EQ(image->tint, s.button->normalColor);
  EXPECT_FLOAT_EQ(s.object->transform()->localScale().x, 1.0f);

  s.button->interactable = false;
  Frames(s.world);
  EXPECT_EQ(image->tint, s.button->disabledColor);
  EXPECT_EQ(image->color, Color::Hex(0x336699));
}

TEST(Button, TintFadesOverItsDuration) {
  ButtonScene s;
  Image* image = s.object->GetComponent<Image>();
  s.button->fadeDuration = 0.1f;
  s.button->interactable = false;
  // A frame is 1/60 s, so the 0.1 s fade takes six frames. Three leave it half way, and four more
  // make seven, just past the end.
  Frames(s.world, 3);  // 0.05 s: about half way
  EXPECT_GT(image->tint.a, s.button->disabledColor.a + 0.1f);
  EXPECT_LT(image->tint.a, 1.0f);
  Frames(s.world, 4);
  EXPECT_EQ(image->tint, s.button->disabledColor);
}

TEST(Toggle, ClickFlipsTheValueShowsTheMarkAndTellsTheHandlers) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* box = MakeBox(world, "Toggle", canvas, {0, 0}, {100, 100});
  auto* toggle = box->AddComponent<Toggle>();
  GameObject* markObject = world.CreateObject("Mark", box->transform(), true);
  markObject->rectTransform()->SetSizeDelta({40, 40});
  toggle->checkmark = markObject->AddComponent<CheckImage>();
  std::vector<bool> seen;
  toggle->onValueChanged.push_back([&](bool on) { seen.push_back(on); });
  Frames(world);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(toggle->checkmark->isChecked());

  Click(world, {960, 540});  // on the mark: it passes the click to the toggle
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(toggle->checkmark->isChecked());
  Click(world, {960, 540});
  toggle->SetIsOn(false);  // no change, no call
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->checkmark->isChecked());
}

TEST(CheckImage, AHiddenMarkLetsThePointerThrough) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* under = MakeBox(world, "Under", canvas, {0, 0}, {100, 100});
  GameObject* markObject = world.CreateObject("Mark", canvas->transform(), true);
  markObject->rectTransform()->SetSizeDelta({100, 100});
  auto* mark = markObject->AddComponent<CheckImage>();
  Frames(world);
  EXPECT_EQ(world.eventSystem().RaycastAt({960, 540}), markObject);
  mark->SetChecked(false);
  EXPECT_EQ(world.eventSystem().RaycastAt({960, 540}), under);
}

TEST(PointerHits, ReuseTheDrawnOrderOnlyWhileTheTreeKeepsItsShape) {
  World w;
  GameObject* canvas = MakeCanvas(w);
  GameObject* below = MakeBox(w, "Below", canvas, {0, 0}, {200, 200});
  w.eventSystem().ShareDrawList(CollectDrawList(w), w.treeVersion());  // as the renderer does after drawing
  Vector2 centre = ScreenCentre(below);
  EXPECT_EQ(w.eventSystem().RaycastAt(centre), below);
  GameObject* above = MakeBox(w, "Above", canvas, {0, 0}, {200, 200});  // a pop-up opens on top
  EXPECT_EQ(w.eventSystem().RaycastAt(centre), above) << "a new object is hit at once, not after the next draw";
  w.DestroyImmediate(above);
  EXPECT_EQ(w.eventSystem().RaycastAt(centre), below) << "a destroyed object is never hit";
  below->transform()->SetLocalPosition({600, 0, 0});
  EXPECT_EQ(w.eventSystem().RaycastAt(centre), nullptr) << "positions are read live";
}
