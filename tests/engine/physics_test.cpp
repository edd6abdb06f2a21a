#include <gtest/gtest.h>
#include <cmath>

#include "engine/core/physics2d.h"
#include "engine/core/world.h"

using namespace tisa::engine;

namespace {
struct Toucher : Component {
  std::vector<std::string> hits;
  void OnTriggerEnter2D(Collider2D* other) override { hits.push_back("enter " + other->name()); }
  void OnTriggerExit2D(Collider2D* other) override { hits.push_back("exit " + other->name()); }
};

// The box is centred on its position, so the default size reaches 5 to each side.
GameObject* Box(World& w, const char* name, Vector3 at, Vector2 size = {10, 10}) {
  GameObject* o = w.CreateObject(name);
  o->transform()->SetLocalPosition(at);
  o->AddComponent<BoxCollider2D>()->size = size;
  return o;
}
}  // namespace

TEST(Triggers, EnterOncePerContactOnBothSidesThenExit) {
  World world;
  GameObject* a = Box(world, "player", {0, 0, 0});
  GameObject* b = Box(world, "monster", {50, 0, 0});
  auto* ta = a->AddComponent<Toucher>();
  auto* tb = b->AddComponent<Toucher>();
  world.Step(1.0f / 60);
  EXPECT_TRUE(ta->hits.empty());
  // The boxes now span -5 to 5 and 0 to 10 and overlap; at 50 they were 40 apart.
  b->transform()->SetLocalPosition({5, 0, 0});
  world.Step(1.0f / 60);
  // Nothing moves in this second step, so a lasting contact must not add another enter.
  world.Step(1.0f / 60);
  EXPECT_EQ(ta->hits, (std::vector<std::string>{"enter monster"}));
  EXPECT_EQ(tb->hits, (std::vector<std::string>{"enter player"}));
  b->transform()->SetLocalPosition({50, 0, 0});
  world.Step(1.0f / 60);
  EXPECT_EQ(ta->hits.back(), "exit monster");
}

TEST(Triggers, DisabledAreaDoesNotTouchUntilEnabled) {
  World world;
  GameObject* a = Box(world, "player", {0, 0, 0});
  GameObject* b = Box(world, "fox", {2, 0, 0});
  // The boxes overlap from the start, so only the disabled collider keeps them from touching.
  b->GetComponent<BoxCollider2D>()->SetEnabled(false);
  auto* ta = a->AddComponent<Toucher>();
  world.Step(1.0f / 60);
  EXPECT_TRUE(ta->hits.empty());
  b->GetComponent<BoxCollider2D>()->SetEnabled(true);
  world.Step(1.0f / 60);
  EXPECT_EQ(ta->hits, (std::vector<std::string>{"enter fox"}));
}

TEST(RayCasts, FirstHitOnTheMaskedLayer) {
  World world;
  // The name must be known before GetMask can turn it into a mask.
  LayerMask::SetLayerName(8, "Room");
  GameObject* near = Box(world, "near", {20, 0, 0});
  GameObject* far = Box(world, "far", {60, 0, 0});
  far->SetLayer(8);
  RaycastHit2D any = world.physics().Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(any);
  EXPECT_EQ(any.collider->gameObject(), near);
  // The ray meets the near box at its left edge, 20 - 5 = 15.
  EXPECT_NEAR(any.distance, 15, 1e-4);
  // The near box was never put on layer 8, so the mask lets the ray pass through it.
  RaycastHit2D rooms = world.physics().Raycast({0, 0}, {1, 0}, 1000, LayerMask::GetMask({"Room"}));
  ASSERT_TRUE(rooms);
  EXPECT_EQ(rooms.collider->gameObject(), far);
  EXPECT_FALSE(world.physics().Raycast({0, 0}, {0, 1}));
  EXPECT_FALSE(world.physics().Raycast({0, 0}, {1, 0}, 10)) << "out of reach";
}

TEST(Triggers, OnlyTriggerAreasTouchAndNeverTheirOwnParentsOrChildren) {
  World world;
  GameObject* room = Box(world, "room", {0, 0, 0}, {100, 100});
  GameObject* piece = Box(world, "piece", {0, 0, 0});
  piece->transform()->SetParent(room->transform());
  GameObject* hitArea = Box(world, "hitArea", {3, 0, 0});
  hitArea->GetComponent<BoxCollider2D>()->isTrigger = false;
  auto* tp = piece->AddComponent<Toucher>();
  world.Step(1.0f / 60);
  EXPECT_TRUE(tp->hits.empty()) << "neither the parent room nor a pointer hit area touches";
  EXPECT_EQ(world.physics().OverlapPoint({3, 0}), hitArea->GetComponent<BoxCollider2D>()) << "points still find it";
}

TEST(Triggers, TurnedBoxesTouchRayCastAndHoldPointsAsTurned) {
  World world;
  // A long thin box turned a quarter: it reaches up and down, not sideways.
  GameObject* bar = Box(world, "bar", {0, 0, 0}, {40, 4});
  bar->transform()->SetLocalEulerAngles({0, 0, 90});
  GameObject* side = Box(world, "side", {15, 0, 0}, {4, 4});
  GameObject* above = Box(world, "above", {200, 0, 0}, {4, 4});
  auto* tb = bar->AddComponent<Toucher>();
  world.Step(1.0f / 60);
  EXPECT_TRUE(tb->hits.empty());
  above->transform()->SetLocalPosition({0, 15, 0});
  world.Step(1.0f / 60);
  EXPECT_EQ(tb->hits, (std::vector<std::string>{"enter above"}));
  EXPECT_EQ(world.physics().OverlapPoint({1, -18}), bar->GetComponent<BoxCollider2D>());
  EXPECT_EQ(world.physics().OverlapPoint({10, 0}), nullptr);
  // Turned by 45 degrees: the corner of the square points right.
  bar->transform()->SetLocalEulerAngles({0, 0, 45});
  bar->GetComponent<BoxCollider2D>()->size = {10, 10};
  side->transform()->SetLocalPosition({100, 0, 0});
  above->transform()->SetLocalPosition({100, 100, 0});
  RaycastHit2D hit = world.physics().Raycast({-20, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 20 - 5 * std::sqrt(2.0f), 1e-3);
  EXPECT_FALSE(world.physics().Raycast({-20, 7.5f}, {1, 0}, 40)) << "passes beside the turned corner";
}
