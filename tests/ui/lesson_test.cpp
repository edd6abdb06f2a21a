// The two lessons: the C1S1 hint stays until the heroine's room slides (a move in the first
// 0.5 s does not count), the C2S1 hint until the little wall turns (carrying its room does not
// count); the panel chain; and the lesson panel the interface shows on those two stages.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/builders.h"
#include "ui/ingame_ui.h"
#include "ui/tutorial.h"
#include "ui_world.h"

namespace tisa::ui::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Three rooms in a row; the heroine stands in room A, the little wall hangs in room C.
struct LessonBoardScene {
  engine::World world;
  GameObject* roomA;
  GameObject* roomB;
  GameObject* roomC;
  GameObject* wall;
  int wallDirection = 2;  // Right

  LessonBoardScene() {
    roomA = engine::MakeObject(world, "Room A", {0, 0, 0});
    roomB = engine::MakeObject(world, "Room B", {1, 0, 0});
    roomC = engine::MakeObject(world, "Room C", {2, 0, 0});
    GameObject* tisa = engine::MakeObject(roomA, "Tisa");
    tisa->SetTag("Player");
    wall = engine::MakeObject(roomC, "LittleWall");
  }
  LessonBoard Board() {
    return {[this] { return wall; }, [this] { return wallDirection; }};
  }
  TutorialController* Place(TutorialType type) {
    return LessonHintTemplate(type, Board()).Instantiate(engine::Parent(world));
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  bool HintGone() const { return world.FindObjectOfType<TutorialController>() == nullptr; }
};

TEST(Lesson, SlideHintStaysUntilTheHeroinesRoomMoves) {
  LessonBoardScene s;
  TutorialController* hint = s.Place(TutorialType::c1s1);
  s.Step();
  EXPECT_EQ(hint->transform()->parent(), s.roomA->transform());
  EXPECT_EQ(hint->transform()->localScale(), (Vector3{20, 20, 1}));
  s.Step(40);  // past 0.5 s: watching
  ASSERT_TRUE(hint->init);
  // Another room's move leaves the hint where it is.
  s.roomB->transform()->SetLocalPosition({1, 1, 0});
  s.Step(5);
  EXPECT_FALSE(s.HintGone());
  // Her room slides: the hint is marked now and gone in the frame after.
  s.roomA->transform()->SetLocalPosition({0, -1, 0});
  s.Step();
  EXPECT_TRUE(hint->destroyFlag);
  EXPECT_FALSE(s.HintGone());
  s.Step();
  EXPECT_TRUE(s.HintGone());
}

TEST(Lesson, SlideInTheFirstHalfSecondDoesNotCount) {
  LessonBoardScene s;
  TutorialController* hint = s.Place(TutorialType::c1s1);
  s.Step(10);
  EXPECT_FALSE(hint->init);
  s.roomA->transform()->SetLocalPosition({0, -1, 0});  // before the origin is taken
  s.Step(40);
  ASSERT_TRUE(hint->init);
  EXPECT_FALSE(s.HintGone());
  EXPECT_EQ(hint->origin, (Vector3{0, -1, 0}));  // it watches from the new place
  s.roomA->transform()->SetLocalPosition({1, -1, 0});
  s.Step(2);
  EXPECT_TRUE(s.HintGone());
}

TEST(Lesson, DoublePressHintWatchesTheWallNotItsRoom) {
  LessonBoardScene s;
  TutorialController* hint = s.Place(TutorialType::c2s1);
  s.Step();
  EXPECT_EQ(hint->transform()->parent(), s.roomC->transform());
  EXPECT_TRUE(hint->init);
  EXPECT_EQ(hint->buffer, 2);
  s.roomC->transform()->SetLocalPosition({2, 1, 0});  // carried, not turned
  s.Step(5);
  EXPECT_FALSE(s.HintGone());
  s.wallDirection = 4;  // turned
  s.Step(2);
  EXPECT_TRUE(s.HintGone());
}

TEST(Lesson, PanelChain) {
  engine::World world;
  auto panel = [&](const char* name) {
    GameObject* o = engine::MakeObject(world, name);
    return o->AddComponent<TutorialObject>();
  };
  TutorialObject* a = panel("A");
  TutorialObject* b = panel("B");
  TutorialObject* c = panel("C");
  a->nextAnimation = b->gameObject();
  b->nextAnimation = c->gameObject();
  b->gameObject()->SetActive(false);

  a->Close();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());

  // Off2 without check: on to the next panel and the one after it hidden.
  a->gameObject()->SetActive(true);
  a->Off2();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_FALSE(c->gameObject()->activeSelf());
  // With check: only shows the next.
  a->gameObject()->SetActive(true);
  a->check = true;
  b->gameObject()->SetActive(false);
  a->Off2();
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());

  // Off waits a second.
  b->Off();
  for (int i = 0; i < 50; ++i) world.Step(kFrame);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  for (int i = 0; i < 15; ++i) world.Step(kFrame);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_TRUE(c->gameObject()->activeSelf());
}

TEST(Lesson, InterfaceShowsTheLessonPanelOnlyOnTheTwoFirstStages) {
  for (const char* stage : {"C1S1", "C2S1", "C1S2"}) {
    SCOPED_TRACE(stage);
    UiWorld w;
    w.manager()->currentStage = stage;
    w.Open("06.TestSceneKo");
    GameObject* panel = w.Object("LessonPanel");
    EXPECT_EQ(panel != nullptr, std::string(stage) != "C1S2");
    if (!panel) continue;
    ASSERT_TRUE(w.Click("Btn_LessonOk"));
    EXPECT_EQ(w.Object("LessonPanel"), nullptr);
  }
}

}  // namespace
}  // namespace tisa::ui::test
