#include <gtest/gtest.h>

#include "engine/core/animator.h"
#include "engine/core/world.h"

using namespace tisa::engine;

namespace {
// Walk's frames carry offsets so that a shift left behind would be noticed. Attack can start from
// any state and returns to Idle only through its exit transition, once its clip has run out.
const char* kController = R"(<AnimatorController>
  <Parameter name="Move" type="bool" default="false"/>
  <Parameter name="Attack" type="trigger"/>
  <State name="Idle" default="true" fps="10" loop="true"><Frame/><Frame/></State>
  <State name="Walk" fps="10" loop="true"><Frame x="2"/><Frame x="4"/></State>
  <State name="Attack" fps="10" loop="false">
    <Frame/><Frame/><Frame/>
    <Event frame="1" call="Hit"/>
    <Event frame="end" call="GameOver"/>
  </State>
  <Transition from="Idle" to="Walk" bool="Move" value="true"/>
  <Transition from="Walk" to="Idle" bool="Move" value="false"/>
  <Transition from="Any" to="Attack" trigger="Attack"/>
  <Transition from="Attack" to="Idle" exit="true"/>
</AnimatorController>)";

// The registered names must match the call attributes of the events; the list keeps the order in
// which they fire.
struct Monster : Component {
  std::vector<std::string> calls;
  Monster() {
    RegisterMethod("GameOver", [this] { calls.push_back("GameOver"); });
    RegisterMethod("Hit", [this] { calls.push_back("Hit"); });
  }
};
}  // namespace

TEST(Animator, BoolTransitionsTriggersAndEndEvents) {
  World world;
  std::string error;
  auto controller = AnimatorController::Parse(kController, "test", &error);
  ASSERT_TRUE(controller) << error;
  GameObject* o = world.CreateObject("monster");
  auto* m = o->AddComponent<Monster>();
  auto* anim = o->AddComponent<Animator>();
  anim->SetController(controller);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  anim->SetBool("Move", true);
  world.Step(1.0f / 60);
  EXPECT_EQ(anim->currentStateName(), "Walk");
  anim->SetBool("Move", false);
  world.Step(1.0f / 60);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_EQ(o->transform()->localPosition().x, 0) << "walk offsets are taken back on leaving";

  anim->SetTrigger("Attack");
  world.Step(1.0f / 60);
  EXPECT_EQ(anim->currentStateName(), "Attack");
  // With the step above this makes 21 steps, 0.35 s, enough for the clip and the return to Idle.
  for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);  // 3 frames at 10 fps = 0.3 s
  EXPECT_EQ(m->calls, (std::vector<std::string>{"Hit", "GameOver"}));
  // Idle also shows that the trigger was used up, as one still set would start Attack again.
  EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST(Animator, PlaybackSpeedAndMalformedFiles) {
  World world;
  auto controller = AnimatorController::Parse(kController, "test", nullptr);
  GameObject* o = world.CreateObject("monster");
  auto* m = o->AddComponent<Monster>();
  auto* anim = o->AddComponent<Animator>();
  anim->SetController(controller);
  anim->speed = 2;
  anim->SetTrigger("Attack");
  // Eleven steps are about 0.18 s, or 0.37 s of clip at double speed; at normal speed the end
  // event would not have fired yet.
  for (int i = 0; i < 11; ++i) world.Step(1.0f / 60);  // 0.3 s of clip in 0.15 s
  EXPECT_EQ(m->calls.back(), "GameOver");

  std::string error;
  // Refused in turn: broken XML, a controller with no states, and a transition to a state that is
  // not defined, whose name the error must mention.
  EXPECT_FALSE(AnimatorController::Parse("<nope", "x", &error));
  EXPECT_FALSE(AnimatorController::Parse("<AnimatorController/>", "x", &error));
  EXPECT_FALSE(AnimatorController::Parse(
      "<AnimatorController><State name='A'/><Transition from='A' to='B'/></AnimatorController>", "x", &error));
  EXPECT_NE(error.find("B"), std::string::npos);
  EXPECT_EQ(AnimatorController::Load("Anim/does_not_exist"), nullptr);
}

// A damaged file's frame rate (billions of frames a second) must neither hang a frame nor
// pick a frame outside the state: it plays at the engine's highest rate.
TEST(Animator, AnAbsurdFrameRatePlaysAtTheHighestRate) {
  const char* text = R"(<AnimatorController>
    <State name="Spin" default="true" fps="4074333333" loop="true">
      <Frame x="1"/><Frame x="2"/><Frame x="3"/><Event frame="1" call="Hit"/>
    </State>
  </AnimatorController>)";
  std::string error;
  auto controller = AnimatorController::Parse(text, "test", &error);
  ASSERT_TRUE(controller) << error;
  EXPECT_EQ(controller->states[0].fps, AnimationState::kMaxFps);
  World world;
  GameObject* o = world.CreateObject("spinner");
  auto* m = o->AddComponent<Monster>();
  o->AddComponent<Animator>()->SetController(controller);
  for (int i = 0; i < 600; ++i) world.Step(1.0f / 60);  // ten seconds: 10,000 frames
  float x = o->transform()->localPosition().x;
  EXPECT_TRUE(x == 1 || x == 2 || x == 3) << x;
  // 1000 frames a second over a three-frame loop: the event on frame 1 fires once a loop.
  EXPECT_NEAR(double(m->calls.size()), 10000.0 / 3, 30);
}
