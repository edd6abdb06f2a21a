#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"

using namespace tisa::engine;

namespace {
constexpr float kDt = 1.0f / 60;

struct Host : Component {
  std::vector<std::string> log;
  int count = 0;
  Host() {
    RegisterMethod("SetScore", [this] { log.push_back("SetScore@" + std::to_string(Time::frameCount())); });
  }
};

Routine Waits(Host* h) {
  h->log.push_back("begin@" + std::to_string(Time::frameCount()));
  co_await NextFrame();
  h->log.push_back("next@" + std::to_string(Time::frameCount()));
  co_await WaitFrames(3);
  h->log.push_back("frames@" + std::to_string(Time::frameCount()));
  co_await WaitSeconds(0.5f);
  h->log.push_back("seconds@" + std::to_string(Time::frameCount()));
  co_await WaitUntil([h] { return h->count >= 2; });
  h->log.push_back("until@" + std::to_string(Time::frameCount()));
}

Routine Forever(Host* h) {
  for (;;) {
    // Counts before waiting, so starting the routine adds one at once and each later step adds
    // another.
    ++h->count;
    co_await NextFrame();
  }
}
}  // namespace

TEST(Routines, RunToFirstWaitAtOnceThenResumeByWait) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  h->StartCoroutine(Waits(h));
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin@0"}));
  // Forty steps run well past frame 34, where the routine is already parked on its predicate. With
  // count still 0 it stays there, and the change to 2 is noticed in step 41.
  for (int i = 0; i < 40; ++i) world.Step(kDt);
  h->count = 2;
  world.Step(kDt);
  // next frame 1; three frames later 4; 0.5 s = 30 frames later 34; then the predicate.
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin@0", "next@1", "frames@4", "seconds@34", "until@41"}));
}

TEST(Routines, StopByHandleAndWhenTheObjectGoesInactive) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  RoutineHandle r = h->StartCoroutine(Forever(h));
  world.Step(kDt);
  EXPECT_EQ(h->count, 2);
  h->StopCoroutine(r);
  world.Step(kDt);
  EXPECT_EQ(h->count, 2);

  h->StartCoroutine(Forever(h));
  // Starting the second routine has just raised count from 2 to 3. Had it survived the off and on
  // switch, the next step would make it 4.
  h->gameObject()->SetActive(false);
  h->gameObject()->SetActive(true);
  world.Step(kDt);
  EXPECT_EQ(h->count, 3) << "deactivation stops the routine for good";
  EXPECT_FALSE(h->StartCoroutine(Forever(h)) == RoutineHandle{}) ;
}

TEST(Routines, InactiveObjectCannotStartOne) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(h->StartCoroutine(Forever(h)));
  // A count of 0 shows that the refused routine did not run even its opening part before the first
  // wait.
  EXPECT_EQ(h->count, 0);
}

TEST(DelayedCalls, InvokeByNameAfterScaledTimeAndCancel) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  h->Invoke("SetScore", 0.15f);  // 9 frames at 60 per second
  EXPECT_TRUE(h->IsInvoking("SetScore"));
  for (int i = 0; i < 12; ++i) world.Step(kDt);
  EXPECT_EQ(h->log, (std::vector<std::string>{"SetScore@9"}));

  h->Invoke("SetScore", 0.1f);
  h->CancelInvoke("SetScore");
  for (int i = 0; i < 12; ++i) world.Step(kDt);
  EXPECT_EQ(h->log.size(), 1u);

  std::vector<std::string> lines;
  int hook = AddLogHook([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
  // The hook is in place around this one call, so the captured line must come from it: an unknown
  // name is reported when Invoke is called, not when the delay ends.
  h->Invoke("NoSuchMethod", 0);
  RemoveLogHook(hook);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("NoSuchMethod"), std::string::npos);
}

TEST(DelayedCalls, DestroyedTargetIsNotCalledAndMessagesReachEveryComponent) {
  World world;
  GameObject* o = world.CreateObject("o");
  auto* a = o->AddComponent<Host>();
  auto* b = o->AddComponent<Host>();
  EXPECT_EQ(o->SendMessage("SetScore"), 2);
  EXPECT_EQ(a->log.size(), 1u);
  EXPECT_EQ(b->log.size(), 1u);
  EXPECT_EQ(o->SendMessage("Unknown"), 0);
  a->Invoke("SetScore", 0.5f);
  world.Destroy(o);
  // The call would fall due after 30 steps, so 60 go well past it. The components' logs are not
  // read here, since their owner has been destroyed.
  for (int i = 0; i < 60; ++i) world.Step(kDt);  // no crash, nothing called
}

TEST(Routines, TimeScaleSlowsWaits) {
  World world;
  auto* h = world.CreateObject("h")->AddComponent<Host>();
  Time::SetTimeScale(0.5f);
  h->Invoke("SetScore", 0.5f);
  // At half speed each step adds 1/120 s of scaled time, so 0.5 s takes 60 steps instead of 30.
  for (int i = 0; i < 70; ++i) world.Step(kDt);
  EXPECT_EQ(h->log, (std::vector<std::string>{"SetScore@60"}));
}
