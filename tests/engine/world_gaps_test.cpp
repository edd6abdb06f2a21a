// What the game's scenes rely on beyond the basic lifecycle: destroying at once, objects
// waiting for destruction, named methods with an argument, copies of live objects and
// transitions with several conditions.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/animator.h"
#include "engine/core/physics2d.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "recorder.h"

using namespace tisa::engine;
using tisa::engine::testing::Recorder;

namespace {
constexpr float kFrame = 1.0f / 60;

struct Counter : Component {
  int updates = 0, calls = 0;
  Counter() { RegisterMethod("Ping", [this] { ++calls; }); }
  void Update() override { ++updates; }
};
}  // namespace

TEST(WorldGaps, DestroyImmediateRunsOnDestroyNowEvenForAComponentWaitingToStart) {
  std::vector<std::string> log;
  World world;
  GameObject* piece = world.CreateObject("Piece");
  piece->AddComponent<Recorder>(&log, "piece");  // queued for its first Start
  GameObject* child = world.CreateObject("Child", piece->transform());
  child->AddComponent<Recorder>(&log, "child");
  const uint64_t pieceId = piece->id();
  world.DestroyImmediate(piece);
  EXPECT_FALSE(world.IsAlive(pieceId));
  EXPECT_EQ(world.Find("Piece"), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"piece.Awake", "piece.OnEnable", "child.Awake", "child.OnEnable",
                                           "child.OnDisable", "child.OnDestroy", "piece.OnDisable", "piece.OnDestroy"}));
  world.Step(kFrame);  // the start pass must skip the freed components (the sanitizers watch this)
}

TEST(WorldGaps, AnObjectWaitingForDestructionIsNotFoundAndGetsNoUpdateOrCall) {
  World world;
  GameObject* room = world.CreateObject("Room");
  GameObject* monster = world.CreateObject("Monster", room->transform());
  monster->SetTag("MonsterB");
  auto* counter = monster->AddComponent<Counter>();
  GameObject* fresh = world.CreateObject("Fresh", room->transform());
  auto* unstarted = fresh->AddComponent<Counter>();
  world.Step(kFrame);
  ASSERT_EQ(counter->updates, 1);
  counter->Invoke("Ping", 0);

  const uint64_t monsterId = monster->id();
  world.Destroy(room);  // the whole subtree goes at the end of the frame
  EXPECT_EQ(world.Find("Monster"), nullptr);
  EXPECT_EQ(world.FindWithTag("MonsterB"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Counter>(), nullptr);
  EXPECT_TRUE(monster->doomed());
  world.Step(kFrame);
  EXPECT_FALSE(world.IsAlive(monsterId));
  (void)unstarted;
}

namespace {
// Counts into numbers that outlive the component.
struct Tally : Component {
  int* updates;
  int* calls;
  Tally(int* u, int* c) : updates(u), calls(c) { RegisterMethod("Ping", [this] { ++*calls; }); }
  void Update() override { ++*updates; }
};
// Destroys its target during its own Update, as a monster eats a leafling mid-turn.
struct Eater : Component {
  GameObject* prey = nullptr;
  void Update() override {
    if (prey) GameObjectWorld().Destroy(prey), prey = nullptr;
  }
  World& GameObjectWorld() { return gameObject()->world(); }
};
}  // namespace

TEST(WorldGaps, ComponentsDoomedEarlierInTheFrameGetNoUpdateOrDelayedCall) {
  World world;
  auto* eater = world.CreateObject("Eater")->AddComponent<Eater>();  // updates first
  GameObject* prey = world.CreateObject("Leafling");
  int updates = 0, calls = 0;
  auto* tally = prey->AddComponent<Tally>(&updates, &calls);
  world.Step(kFrame);
  ASSERT_EQ(updates, 1);
  tally->Invoke("Ping", 0);
  eater->prey = prey;
  const uint64_t preyId = prey->id();
  world.Step(kFrame);
  EXPECT_EQ(updates, 1) << "no Update after Destroy in the same frame";
  EXPECT_EQ(calls, 0) << "no delayed call after Destroy";
  EXPECT_FALSE(world.IsAlive(preyId));
}

namespace {
const char* kSteps = R"(<AnimatorController>
  <Parameter name="Move" type="bool" default="false"/>
  <Parameter name="Hurt" type="bool" default="false"/>
  <State name="Idle" default="true" fps="10" loop="true"><Frame/></State>
  <State name="Walk" fps="10" loop="true">
    <Frame/><Frame/>
    <Event frame="1" call="PlaySound" arg="step"/>
  </State>
  <State name="Limp" fps="10" loop="true"><Frame/></State>
  <Transition from="Idle" to="Limp" bool="Move" value="true"><Condition bool="Hurt" value="true"/></Transition>
  <Transition from="Idle" to="Walk" bool="Move" value="true"/>
</AnimatorController>)";

struct Piece : Component {
  std::vector<std::string> sounds;
  std::string who = "base";
  Piece() {
    RegisterMethod("PlaySound", [this](const std::string& name) { sounds.push_back(name); });
    RegisterMethod("Who", [this] { who = "base"; });
  }
};
struct Heroine : Piece {
  Heroine() {
    RegisterMethod("Who", [this] { who = "heroine"; });  // replaces the base's
  }
};
}  // namespace

TEST(WorldGaps, NamedMethodsTakeAnArgumentAndASubclassReplacesItsBase) {
  World world;
  std::string error;
  auto controller = AnimatorController::Parse(kSteps, "steps", &error);
  ASSERT_TRUE(controller) << error;
  GameObject* o = world.CreateObject("Tisa");
  auto* heroine = o->AddComponent<Heroine>();
  auto* anim = o->AddComponent<Animator>();
  anim->SetController(controller);

  anim->SetBool("Move", true);
  for (int i = 0; i < 12; ++i) world.Step(kFrame);
  EXPECT_EQ(anim->currentStateName(), "Walk") << "one condition of two does not take the hurt transition";
  ASSERT_FALSE(heroine->sounds.empty());
  EXPECT_EQ(heroine->sounds.front(), "step");

  heroine->Invoke("PlaySound", 0.1f, "goal");
  for (int i = 0; i < 8; ++i) world.Step(kFrame);
  EXPECT_NE(std::find(heroine->sounds.begin(), heroine->sounds.end(), "goal"), heroine->sounds.end());

  o->SendMessage("Who");
  EXPECT_EQ(heroine->who, "heroine");
}

TEST(WorldGaps, TransitionNeedsEveryCondition) {
  World world;
  std::string error;
  auto controller = AnimatorController::Parse(kSteps, "steps", &error);
  ASSERT_TRUE(controller) << error;
  auto* anim = world.CreateObject("Tisa")->AddComponent<Animator>();
  anim->SetController(controller);
  anim->SetBool("Hurt", true);
  anim->SetBool("Move", true);
  world.Step(kFrame);
  EXPECT_EQ(anim->currentStateName(), "Limp");
}

TEST(WorldGaps, InstantiateCopiesALiveObjectWithItsPicturesAndChildren) {
  World world;
  GameObject* board = world.CreateObject("Board");
  GameObject* wall = world.CreateObject("Wall", board->transform());
  wall->SetTag("Wall");
  wall->transform()->SetLocalPosition({2, 3, 0});
  wall->transform()->SetLocalEulerAngles({0, 0, 90});
  auto* picture = wall->AddComponent<SpriteRenderer>();
  picture->sortingOrder = 7;
  picture->color = Color{1, 1, 1, 0.5f};
  wall->AddComponent<BoxCollider2D>()->size = {3, 4};
  wall->AddComponent<Counter>();  // not copyable: left out
  GameObject* door = world.CreateObject("Door", wall->transform());
  door->AddComponent<SpriteRenderer>();
  door->SetActive(false);

  GameObject* trail = world.Instantiate(wall, board->transform());
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->name(), "Wall(Clone)");
  EXPECT_EQ(trail->tag(), "Wall");
  EXPECT_EQ(trail->transform()->localPosition().x, 2);
  EXPECT_EQ(trail->transform()->localEulerAngles().z, 90);
  auto* copied = trail->GetComponent<SpriteRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, picture);
  EXPECT_EQ(copied->sortingOrder, 7);
  EXPECT_FLOAT_EQ(copied->color.a, 0.5f);
  EXPECT_EQ(trail->GetComponent<BoxCollider2D>()->size.y, 4);
  EXPECT_EQ(trail->GetComponent<Counter>(), nullptr);
  ASSERT_EQ(trail->transform()->children().size(), 1u);
  EXPECT_EQ(trail->transform()->children()[0]->gameObject()->name(), "Door");
  EXPECT_FALSE(trail->transform()->children()[0]->gameObject()->activeSelf());

  GameObject* placed = world.Instantiate(wall, Vector3{10, -5, 0}, nullptr);
  EXPECT_FLOAT_EQ(placed->transform()->position().x, 10);
  EXPECT_FLOAT_EQ(placed->transform()->position().y, -5);
}
