#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "recorder.h"

using namespace tisa::engine;
using tisa::engine::testing::Recorder;

namespace {
using Log = std::vector<std::string>;
constexpr float kDt = 1.0f / 60;
}

TEST(Lifecycle, OrderOverTheFirstFramesAndDestruction) {
  Log log;  // outlives the world, whose destruction still records
  World world;
  GameObject* o = world.CreateObject("a");
  o->AddComponent<Recorder>(&log);
  EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate"}));
  log.clear();
  const uint64_t id = o->id();
  world.Destroy(o);
  EXPECT_TRUE(world.IsAlive(id)) << "destruction waits for the end of the frame";
  EXPECT_EQ(world.Find("a"), nullptr) << "but an object on its way out is not found";
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"OnDisable", "OnDestroy"})) << "and gets no more updates";
  EXPECT_FALSE(world.IsAlive(id));
}

TEST(Lifecycle, AwakeWaitsForFirstActivationAndEnableFollowsActivity) {
  Log log;  // outlives the world, whose destruction still records
  World world;
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child", parent->transform());
  // Switched off before the component is added, because adding it under an active parent would
  // wake it right away.
  parent->SetActive(false);
  child->AddComponent<Recorder>(&log);
  EXPECT_TRUE(log.empty()) << "an inactive object's component is not woken";
  parent->SetActive(true);
  EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));
  parent->SetActive(false);
  // The child's own flag stays set while the parent is off, which is why it comes back with the
  // parent without a call of its own.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  // A second activation brings OnEnable again but no second Awake.
  EXPECT_EQ(log, (Log{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
}

TEST(Lifecycle, ObjectsCreatedDuringAFrameStartInTheNextFrame) {
  // Makes one object from inside its own Update, with the flag keeping later frames from adding
  // more.
  struct Spawner : Component {
    Log* log;
    explicit Spawner(Log* l) : log(l) {}
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      World::Current().CreateObject("late")->AddComponent<Recorder>(log, "late");
    }
  };
  Log log;  // outlives the world, whose destruction still records
  World world;
  world.CreateObject("spawner")->AddComponent<Spawner>(&log);
  world.Step(kDt);
  // The new object wakes at once but is left out of the rest of the running frame, so neither
  // Start nor Update appears yet.
  EXPECT_EQ(log, (Log{"late.Awake", "late.OnEnable"}));
  world.Step(kDt);
  EXPECT_EQ(log, (Log{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, TemplateCopiesAreFreshAndWakeWhenWhole) {
  Log log;  // outlives the world, whose destruction still records
  World world;
  int built = 0;
  // A template is a function that builds a new object tree on each call. This one captures the
  // test's locals by reference, so it must not be used after they are gone.
  Template tmpl = [&](Transform* parent) {
    ++built;
    GameObject* root = world.CreateObject("room", parent);
    auto* rec = root->AddComponent<Recorder>(&log);
    (void)rec;
    // Logged after the component was added, yet it comes before Awake in the result: waking is
    // held back until the template has returned.
    log.push_back("built");
    return root;
  };
  GameObject* a = world.Instantiate(tmpl);
  GameObject* b = world.Instantiate(tmpl);
  EXPECT_NE(a, b);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(log, (Log{"built", "Awake", "OnEnable", "built", "Awake", "OnEnable"}));
}

TEST(Lifecycle, FindingByNameTagAndTypeSkipsInactive) {
  Log log;  // outlives the world
  World world;
  GameObject* a = world.CreateObject("Fox");
  a->SetTag("Fox");
  a->AddComponent<Recorder>(&log);
  EXPECT_EQ(world.Find("Fox"), a);
  EXPECT_EQ(world.FindWithTag("Fox"), a);
  EXPECT_NE(world.FindObjectOfType<Recorder>(), nullptr);
  a->SetActive(false);
  EXPECT_EQ(world.Find("Fox"), nullptr);
  EXPECT_EQ(world.FindWithTag("Fox"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
}

TEST(Lifecycle, RefReadsNullOnceDestroyed) {
  World world;
  GameObject* o = world.CreateObject("x");
  // A plain pointer would dangle after the step below, while the reference turns false.
  Ref<GameObject> ref(o);
  EXPECT_TRUE(ref);
  world.Destroy(o);
  world.Step(kDt);
  EXPECT_FALSE(ref);
}

TEST(Transform, ReparentKeepsWorldPositionAndHalfTurnMirrors) {
  World world;
  GameObject* cellA = world.CreateObject("a");
  GameObject* cellB = world.CreateObject("b");
  cellA->transform()->SetLocalPosition({100, 0, 0});
  cellB->transform()->SetLocalPosition({200, 50, 0});
  GameObject* room = world.CreateObject("room", cellA->transform());
  // Passing true keeps the world position, so the local one is recomputed against the new parent:
  // 100 - 200 = -100 and 0 - 50 = -50.
  room->transform()->SetParent(cellB->transform(), true);
  EXPECT_EQ(room->transform()->localPosition(), (Vector3{-100, -50, 0}));
  EXPECT_EQ(room->transform()->position(), (Vector3{100, 0, 0}));

  GameObject* fig = world.CreateObject("figure");
  // A half turn about y negates x and leaves y, so (10, 5) lands at (-10, 5), which is how a flat
  // figure is mirrored.
  fig->transform()->SetLocalEulerAngles({0, 180, 0});
  Vector3 right = fig->transform()->TransformPoint({10, 5, 0});
  EXPECT_NEAR(right.x, -10, 1e-4);
  EXPECT_NEAR(right.y, 5, 1e-4);
  fig->transform()->SetLocalEulerAngles({0, 0, 90});
  Vector3 up = fig->transform()->TransformPoint({10, 0, 0});
  EXPECT_NEAR(up.x, 0, 1e-4);
  EXPECT_NEAR(up.y, 10, 1e-4) << "positive z turns counter-clockwise";
}

TEST(Lifecycle, ObjectMadeAndDestroyedAtRunTimeIsForgottenByTheNextBatch) {
  World world;
  GameObject* o = world.CreateObject("temporary");
  world.Destroy(o);
  world.Step(1.0f / 60);
  // A later batch (a scene build or a template copy) must not touch the destroyed object.
  world.SuspendLifecycle();
  world.CreateObject("built");
  world.ResumeLifecycle();
  EXPECT_NE(world.Find("built"), nullptr);
}
