#include <gtest/gtest.h>

#include "engine/core/tween.h"
#include "engine/core/world.h"

using namespace tisa::engine;

TEST(Tweens, EasesHitTheirEndsAndSineShapes) {
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6);
  }
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
  // A sine ease-in lags behind linear, 1 - cos(pi/8) or about 0.08 at a quarter, and the ease-out
  // leads it, sin(pi/8) or about 0.38.
  EXPECT_LT(Evaluate(Ease::InSine, 0.25f), 0.25f);
  EXPECT_GT(Evaluate(Ease::OutSine, 0.25f), 0.25f);
}

TEST(Tweens, ColourOverTimeIsTweeningUntilItEndsAndRoutinesCanWait) {
  World world;
  GameObject* o = world.CreateObject("stamp");
  Color c = Color::Clear();
  TweenHandle t = world.tweens().ToColor(o, Color::Clear(), Color::White(), 0.5f, Ease::InOutSine, [&](Color v) { c = v; });
  bool completed = false;
  world.tweens().OnComplete(t, [&] { completed = true; });
  EXPECT_TRUE(world.tweens().IsTweening(o));
  for (int i = 0; i < 15; ++i) world.Step(1.0f / 60);
  // Fifteen steps are 0.25 s, half the duration, where the curve gives 0.5. Alpha moves about 0.05
  // per frame here, so the tolerance of 0.02 would catch a tween that is one step off.
  EXPECT_NEAR(c.a, 0.5f, 0.02f);
  for (int i = 0; i < 15; ++i) world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(world.tweens().IsTweening(o));
}

TEST(Tweens, PunchScaleSwingsAndReturnsToRest) {
  World world;
  GameObject* o = world.CreateObject("star");
  o->transform()->SetLocalScale({1, 1, 1});
  world.tweens().PunchScale(o->transform(), {0.5f, 0.5f, 0}, 0.5f, 10, 1);
  float maxScale = 1, minScale = 1;
  // Samples every frame because the extremes fall in mid-swing. Forty steps outlast the 30 that
  // the punch takes, so the last value is the rest scale.
  for (int i = 0; i < 40; ++i) {
    world.Step(1.0f / 60);
    maxScale = std::max(maxScale, o->transform()->localScale().x);
    minScale = std::min(minScale, o->transform()->localScale().x);
  }
  EXPECT_GT(maxScale, 1.3f);
  EXPECT_LT(minScale, 0.9f) << "elasticity 1 swings back past the rest";
  EXPECT_EQ(o->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST(Tweens, DestroyingTheTargetKillsItsTweens) {
  World world;
  GameObject* o = world.CreateObject("o");
  float v = 0;
  world.tweens().To(o, 0, 1, 1, Ease::Linear, [&](float x) { v = x; });
  world.Destroy(o);
  world.Step(1.0f / 60);
  // Taken after the step that follows Destroy, so the test pins down that the value no longer
  // moves from then on.
  float after = v;
  world.Step(1.0f / 60);
  EXPECT_EQ(v, after);
  EXPECT_EQ(world.tweens().count(), 0u);
}

namespace {
struct Waiter : Component {
  bool done = false;
};
Routine WaitForTween(Waiter* w, uint64_t id) {
  co_await WaitTween(id);
  w->done = true;
}
}  // namespace

TEST(Tweens, RoutineWaitsForATweenEnd) {
  World world;
  auto* w = world.CreateObject("w")->AddComponent<Waiter>();
  TweenHandle t = world.tweens().To(w->gameObject(), 0, 1, 0.1f, Ease::Linear, [](float) {});
  w->StartCoroutine(WaitForTween(w, t.id));
  // The tween lasts 6 steps. Five are too few, and ten leave room for the routine to resume after
  // the tween has ended.
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
  EXPECT_FALSE(w->done);
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(w->done);
}
