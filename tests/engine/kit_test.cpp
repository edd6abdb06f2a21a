// The scene kit: checked references across worlds and destruction, the table of scene
// names, typed templates and the builders' placement.
#include <gtest/gtest.h>

#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/builders.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "recorder.h"

using namespace tisa::engine;
using tisa::engine::testing::Recorder;

namespace {
constexpr float kFrame = 1.0f / 60;

// A piece that keeps a checked reference to another, as board pieces keep their room.
struct Holder : Component {
  Ref<GameObject> target;
  bool sawTargetGone = false;
  void Update() override {
    if (!target) sawTargetGone = true;
  }
};
}  // namespace

TEST(Kit, RefReadsNullOnceItsObjectIsDestroyedMidFrame) {
  World world;
  GameObject* piece = world.CreateObject("Piece");
  auto* holder = world.CreateObject("Holder")->AddComponent<Holder>();
  holder->target = piece;
  Ref<SpriteRenderer> picture = piece->AddComponent<SpriteRenderer>();
  world.Step(kFrame);
  EXPECT_FALSE(holder->sawTargetGone);

  world.Destroy(piece);  // eaten during this frame's turn
  EXPECT_TRUE(holder->target) << "destruction waits for the end of the frame";
  world.Step(kFrame);
  EXPECT_FALSE(holder->target);
  EXPECT_FALSE(picture) << "a component reference dies with its object";
  world.Step(kFrame);
  EXPECT_TRUE(holder->sawTargetGone);
}

TEST(Kit, RefAsksItsOwnWorldNotTheCurrentOne) {
  auto first = std::make_unique<World>();
  GameObject* inFirst = first->CreateObject("Kept");
  Ref<GameObject> ref = inFirst;
  {
    World second;  // becomes the current world; the reference must still see the first
    EXPECT_EQ(ref.get(), inFirst);
    GameObject* other = second.CreateObject("Other");
    EXPECT_NE(other->id(), inFirst->id()) << "ids are unique across worlds";
  }
  EXPECT_EQ(ref.get(), inFirst);
  first.reset();
  EXPECT_FALSE(ref) << "a reference outliving its world reads as null";
}

TEST(Kit, RegistryRefusesNamesOutsideTheTable) {
  World world;
  SceneRegistry registry;
  registry.SetAllowedNames({"01.Title", "13.TestScenePa", "TestScenePa"});
  EXPECT_TRUE(registry.Register("01.Title", [](World& w) { w.CreateObject("title"); }));
  EXPECT_FALSE(registry.Register("01.Titel", [](World&) {})) << "a misspelt name is refused at registration";
  EXPECT_TRUE(registry.Register("13.TestScenePa", [](World& w) { w.CreateObject("endless"); }));
  EXPECT_TRUE(registry.Alias("TestScenePa", "13.TestScenePa"));
  EXPECT_FALSE(registry.Alias("Endless", "13.TestScenePa"));
  world.SetSceneRegistry(&registry);
  world.SwitchSceneNow("01.Title");

  world.LoadScene("02.Menu");  // not a scene: refused at the call, the current scene stays
  world.Step(kFrame);
  EXPECT_EQ(world.activeSceneName(), "01.Title");
  auto load = world.LoadSceneAsync("02.Menu");
  EXPECT_TRUE(load->isDone);
  world.Step(kFrame);
  EXPECT_EQ(world.activeSceneName(), "01.Title");

  world.LoadScene("TestScenePa");
  world.Step(kFrame);
  EXPECT_EQ(world.activeSceneName(), "13.TestScenePa");
}

namespace {
struct Door : Component {
  Ref<SpriteRenderer> leaf;
  bool leafSeenInAwake = false;
  void Awake() override { leafSeenInAwake = static_cast<bool>(leaf); }
};

Prefab<Door> DoorPrefab() {
  return Prefab<Door>("Door", [](Parent p) {
    GameObject* root = MakeObject(p, "Door");
    auto* door = root->AddComponent<Door>();
    door->leaf = MakeSprite(root, "Leaf", {0, 1, 0}, {}, 3);
    return door;
  });
}
}  // namespace

TEST(Kit, PrefabBuildsTypedRootsNamedAsTheGameExpects) {
  World world;
  GameObject* room = world.CreateObject("Room");
  Prefab<Door> door = DoorPrefab();

  Door* part = door.Build(room);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->gameObject()->name(), "Door");
  EXPECT_TRUE(part->leafSeenInAwake) << "Awake waits until the whole tree is built";
  EXPECT_EQ(part->leaf->sortingOrder, 3);

  Door* copy = door.Instantiate(room, {4, 5, 0});
  EXPECT_EQ(copy->gameObject()->name(), "Door(Clone)");
  EXPECT_EQ(copy->transform()->localPosition().x, 4);
  EXPECT_NE(copy->leaf.get(), part->leaf.get()) << "a copy is a fresh build";
  EXPECT_EQ(copy->transform()->parent(), room->transform());

  GameObject* viaTemplate = world.Instantiate(door.AsTemplate(), room->transform());
  ASSERT_NE(viaTemplate, nullptr);
  EXPECT_NE(viaTemplate->GetComponent<Door>(), nullptr);
}

TEST(Kit, BuildersPlaceBoxesAndBuildPopupsHidden) {
  World world;
  GameObject* canvas = MakeCanvas(world, "Canvas");
  // A corner box stays inside the parent: its pivot is the corner it hangs from.
  GameObject* pause = MakeRect(canvas, "Pause", Box::Anchored({1, 1}, {-40, -40}, {100, 100}));
  Rect r = pause->rectTransform()->WorldRect();
  EXPECT_FLOAT_EQ(r.x + r.width, 960 - 40);
  EXPECT_FLOAT_EQ(r.y + r.height, 540 - 40);
  GameObject* paper = MakeRect(canvas, "Paper", Box::Fill(40));
  EXPECT_FLOAT_EQ(paper->rectTransform()->WorldRect().width, 1920 - 80);
  GameObject* label = MakeRect(canvas, "Label", Box::At(0, 380, 1600, 110));
  EXPECT_FLOAT_EQ(label->rectTransform()->WorldRect().center().y, 380);

  Image* missing = MakeImage(canvas, "Missing", Box::At(0, 0, 10, 10), "Image/no/such/picture");
  EXPECT_EQ(missing->color.a, 0) << "a missing picture draws nothing, not a white box";

  PopupPanel* popup = MakePopup(canvas, "PausePopup", Box::At(0, 0, 800, 600));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(popup->IsVisible());
  int clicks = 0;
  Button* b = MakeTextButton(popup, "Btn_ReStart", Box::At(0, -200, 400, 100), {}, "popup.restart", [&] { ++clicks; });
  EXPECT_EQ(b->graphic(), b->targetGraphic.get());
  EXPECT_EQ(world.Find("Btn_ReStart"), nullptr) << "parts of a hidden pop-up are not found";
}
