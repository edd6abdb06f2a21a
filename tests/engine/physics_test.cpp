#include <gtest/gtest.h>

#include "engine/core/physics2d.h"
#include "engine/core/world.h"

using namespace tisa::engine;

namespace {
struct Toucher : Component {
  std::vector<std::string> hits;
  void OnTriggerEnter2D(Collider2D* other) override { hits.push_back("enter " + other->name()); }
  void OnTriggerExit2D(Collider2D* other) override { hits.push_back("exit " + other->name()); }
};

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
  b->transform()->SetLocalPosition({5, 0, 0});
  world.Step(1.0f / 60);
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
  LayerMask::SetLayerName(8, "Room");
  GameObject* near = Box(world, "near", {20, 0, 0});
  GameObject* far = Box(world, "far", {60, 0, 0});
  far->SetLayer(8);
  RaycastHit2D any = world.physics().Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(any);
  EXPECT_EQ(any.collider->gameObject(), near);
  EXPECT_NEAR(any.distance, 15, 1e-4);
  RaycastHit2D rooms = world.physics().Raycast({0, 0}, {1, 0}, 1000, LayerMask::GetMask({"Room"}));
  ASSERT_TRUE(rooms);
  EXPECT_EQ(rooms.collider->gameObject(), far);
  EXPECT_FALSE(world.physics().Raycast({0, 0}, {0, 1}));
  EXPECT_FALSE(world.physics().Raycast({0, 0}, {1, 0}, 10)) << "out of reach";
}
