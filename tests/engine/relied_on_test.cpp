// Engine pieces the game's scenes rely on that had no test of their own: camera conversions,
// tree order, finding up the tree, turning about a point, delayed and component destruction,
// keys held and let go, tween delay and kill, and waiting for another routine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "recorder.h"

using namespace tisa::engine;
using tisa::engine::testing::Recorder;

namespace {
constexpr float kFrame = 1.0f / 60;
}

TEST(ReliedOn, CameraTurnsScreenPointsIntoItsWorldUnitsAndBack) {
  World world;
  GameObject* o = world.CreateObject("Main Camera");
  o->SetTag("MainCamera");
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 10;  // a camera 20 units high, as the block-slide board uses
  o->transform()->SetLocalPosition({10, 5, -10});
  struct Case {
    Vector2 screen;
    Vector2 world;
  };
  const float halfWidth = 10.0f * 1920 / 1080;
  for (Case c : {Case{{960, 540}, {10, 5}}, {{1920, 1080}, {10 + halfWidth, 15}}, {{0, 0}, {10 - halfWidth, -5}}}) {
    Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.screen.x;
    EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.screen.y;
    Vector2 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
  }
  EXPECT_EQ(Camera::main(), cam);
}

TEST(ReliedOn, SiblingOrderParentLookupAndTurningAboutAPoint) {
  World world;
  GameObject* board = world.CreateObject("Board");
  auto* boardPicture = board->AddComponent<SpriteRenderer>();
  GameObject* a = world.CreateObject("a", board->transform());
  GameObject* b = world.CreateObject("b", board->transform());
  GameObject* c = world.CreateObject("c", board->transform());
  b->transform()->SetSiblingIndex(0);
  EXPECT_EQ(board->transform()->GetChild(0), b->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  c->transform()->SetSiblingIndex(99);  // clamped to the last place
  EXPECT_EQ(board->transform()->GetChild(2), c->transform());

  GameObject* leaf = world.CreateObject("leaf", a->transform());
  EXPECT_EQ(leaf->GetComponentInParent<SpriteRenderer>(), boardPicture);
  EXPECT_EQ(board->GetComponentInChildren<SpriteRenderer>(), boardPicture);

  // A little wall turns a quarter about its room's centre.
  leaf->transform()->SetPosition({3, 1, 0});
  leaf->transform()->RotateAroundZ({1, 1, 0}, 90);
  EXPECT_NEAR(leaf->transform()->position().x, 1, 1e-4);
  EXPECT_NEAR(leaf->transform()->position().y, 3, 1e-4);
  EXPECT_NEAR(leaf->transform()->localEulerAngles().z, 90, 1e-4);
}

TEST(ReliedOn, DelayedAndComponentDestruction) {
  std::vector<std::string> log;
  World world;
  GameObject* effect = world.CreateObject("Effect");
  const uint64_t effectId = effect->id();
  world.Destroy(effect, 0.5f);  // an effect that removes itself after its clip
  for (int i = 0; i < 25; ++i) world.Step(kFrame);
  EXPECT_TRUE(world.IsAlive(effectId)) << "not before its time";
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_FALSE(world.IsAlive(effectId));

  GameObject* piece = world.CreateObject("Piece");
  auto* part = piece->AddComponent<Recorder>(&log, "part");
  world.Step(kFrame);
  log.clear();
  world.Destroy(part);
  world.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"part.OnDisable", "part.OnDestroy"}))
      << "a component on its way out gets no more updates and goes at the end of the frame; its object stays";
  EXPECT_TRUE(world.IsAlive(piece->id()));
  EXPECT_EQ(piece->GetComponent<Recorder>(), nullptr);
}

TEST(ReliedOn, KeysHeldAndLetGo) {
  Input input;
  input.KeyDown(SDLK_LEFT);
  EXPECT_TRUE(input.GetKeyDown(SDLK_LEFT));
  EXPECT_TRUE(input.GetKey(SDLK_LEFT));
  input.EndFrame();
  EXPECT_FALSE(input.GetKeyDown(SDLK_LEFT)) << "a press is news for one frame";
  EXPECT_TRUE(input.GetKey(SDLK_LEFT)) << "held until let go";
  input.KeyUp(SDLK_LEFT);
  EXPECT_TRUE(input.GetKeyUp(SDLK_LEFT));
  EXPECT_FALSE(input.GetKey(SDLK_LEFT));
  input.EndFrame();
  EXPECT_FALSE(input.GetKeyUp(SDLK_LEFT));
}

TEST(ReliedOn, TweenDelayAndKill) {
  World world;
  GameObject* o = world.CreateObject("Stamp");
  float value = 0;
  TweenHandle t = world.tweens().To(o, 0, 1, 0.5f, Ease::Linear, [&](float v) { value = v; });
  world.tweens().SetDelay(t, 0.5f);
  for (int i = 0; i < 29; ++i) world.Step(kFrame);
  EXPECT_NEAR(value, 0, 0.04f) << "nothing moves during the delay";
  for (int i = 0; i < 15; ++i) world.Step(kFrame);
  EXPECT_NEAR(value, 0.5f, 0.05f);
  world.tweens().Kill(t);
  float at = value;
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_FLOAT_EQ(value, at) << "a killed tween stops where it is";
  EXPECT_FALSE(world.tweens().IsTweening(o));
}

namespace {
struct Walker : Component {
  std::vector<std::string> steps;
  Routine Walk() {
    steps.push_back("walk starts");
    co_await WaitSeconds(0.25f);
    steps.push_back("walk ends");
  }
  Routine Turn() {
    RoutineHandle walk = StartCoroutine(Walk());
    co_await WaitRoutine(walk);
    steps.push_back("turn ends");
  }
};
}  // namespace

TEST(ReliedOn, ARoutineWaitsForAnother) {
  World world;
  auto* w = world.CreateObject("Tisa")->AddComponent<Walker>();
  w->StartCoroutine(w->Turn());
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_EQ(w->steps, (std::vector<std::string>{"walk starts"}));
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_EQ(w->steps, (std::vector<std::string>{"walk starts", "walk ends", "turn ends"}));
}
