// The endless mode over the stand-in board: the drain and its one loss, moves that raise the
// bar above full, the list made once per run, clears that walk the list in order, the
// subscription that ends with the scene, the pause that stops the clock, the restart that
// stays in the mode, and the heroine hidden after 5 s who is still caught.

#include <gtest/gtest.h>

#include <set>

#include "endless/endless_play.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/scene_names.h"
#include "ui/ingame_ui.h"
#include "ui_world.h"

namespace tisa::endless {
namespace {

using puzzle::Direction;
using puzzle::RoomMove;
using ui::test::UiWorld;

// Into the endless mode from an ordinary stage, as the speed button's joke does.
EndlessPlay* Enter(UiWorld& w, const std::string& stage = "C1S2") {
  w.Start(stage);
  w.Step();
  w.world().LoadScene(game::scene::TestScenePa);
  w.Step(2);
  return w.Find<EndlessPlay>();
}

int LoseShown(UiWorld& w) {
  ui::IngameUI* ui = w.ui();
  return ui && ui->losePopup->IsVisible() ? 1 : 0;
}

TEST(Endless, NoMovesLosesAfterAboutTwentySecondsOnce) {
  UiWorld w;
  EndlessPlay* play = Enter(w);
  ASSERT_NE(play, nullptr);
  EXPECT_FLOAT_EQ(play->background->fillAmount, 1.0f - 0.005f);
  w.StepSeconds(19.8f);
  EXPECT_EQ(play->gameOvers(), 0);
  EXPECT_EQ(LoseShown(w), 0);
  w.StepSeconds(0.5f);
  EXPECT_EQ(play->gameOvers(), 1);
  EXPECT_EQ(LoseShown(w), 1);
  EXPECT_EQ(w.ui()->loseBody->key, "popup.lose.endless");
  EXPECT_FLOAT_EQ(play->background->fillAmount, 0.0f);
  w.StepSeconds(1.0f);
  EXPECT_EQ(play->gameOvers(), 1);
  // The lose pop-up's 2 s lead back to the chapter list; the subscription is gone with the scene.
  w.StepSeconds(1.2f);
  EXPECT_EQ(w.world().activeSceneName(), game::scene::SelectChapter);
  EXPECT_FALSE(w.manager()->endlessMoveCountChangeEvent.HasHandlers());
  // Moves in an ordinary stage afterwards start no bar routine.
  w.Start("C1S2");
  w.Step();
  w.log.clear();
  ASSERT_TRUE(w.board()->Play(RoomMove::push(0, Direction::Down)));
  w.Step();
  EXPECT_FALSE(w.Logged("endless:"));
}

TEST(Endless, MovesRaiseTheAmountAboveFullAndTheBarShowsFull) {
  UiWorld w;
  EndlessPlay* play = Enter(w);
  w.Step();
  // Down and up four times: eight moves in a few frames.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(w.board()->Play(RoomMove::push(0, Direction::Down)));
    ASSERT_TRUE(w.board()->Play(RoomMove::push(3, Direction::Up)));
  }
  w.Step();
  EXPECT_GT(play->amount, 1.7f);
  EXPECT_FLOAT_EQ(play->background->fillAmount, 1.0f);
  w.StepSeconds(10);
  EXPECT_LT(play->amount, 1.3f);
  EXPECT_FLOAT_EQ(play->background->fillAmount, 1.0f);
  w.StepSeconds(7);
  EXPECT_LT(play->background->fillAmount, 1.0f);
}

TEST(Endless, ListIsMadeOnceAndHoldsEveryStoryStage) {
  UiWorld w;
  Enter(w);
  std::vector<std::string> list = w.manager()->endlessPlayList;
  ASSERT_EQ(list.size(), 81u);
  std::set<std::string> distinct(list.begin(), list.end());
  EXPECT_EQ(distinct.size(), 81u);
  EXPECT_TRUE(distinct.count("C1S1") && distinct.count("C9S9"));
  // Out through the chapter list and in again: the same list.
  w.Open(game::scene::SelectChapter);
  Enter(w, "C2S3");
  EXPECT_EQ(w.manager()->endlessPlayList, list);
}

TEST(Endless, ShuffleDrawsOverTheWholeList) {
  // Swapping with j drawn over the whole list is not uniform; a fixed seed gives a fixed order
  // that differs from the plain order.
  std::mt19937 a(7), b(7);
  auto first = EndlessPlay::ShuffleList(a);
  EXPECT_EQ(first, EndlessPlay::ShuffleList(b));
  EXPECT_NE(first.front() + first.back(), "C1S1C9S9");
}

TEST(Endless, ThreeClearsPlayThreeStagesInListOrder) {
  UiWorld w;
  Enter(w);
  w.manager()->endlessPlayList = {"C5S5", "C2S7", "C8S1", "C3S3"};
  w.manager()->endlessPosition = 0;
  std::vector<std::string> played;
  for (int i = 0; i < 3; ++i) {
    w.Step();
    ASSERT_TRUE(w.board()->Play(RoomMove::push(0, Direction::Down)));
    ASSERT_TRUE(w.board()->Play(RoomMove::push(3, Direction::Right)));
    w.Step(2);
    played.push_back(w.manager()->currentStage);
    ASSERT_NE(w.Find<EndlessPlay>(), nullptr);
    EXPECT_EQ(w.Find<EndlessPlay>()->stageLabel->text(), w.manager()->currentStage);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"C5S5", "C2S7", "C8S1"}));
  EXPECT_EQ(w.Find<EndlessPlay>()->clearedLabel->text(), "3");
  // No story progress from endless clears.
  EXPECT_EQ(w.manager()->LoadData()->chapterList[4].stageList[4].starCount, 0);
  // A fresh bar for each stage, and one subscription.
  EXPECT_NEAR(w.Find<EndlessPlay>()->amount, 0.99f, 0.01f);
  EXPECT_EQ(w.manager()->endlessMoveCountChangeEvent.size(), 1u);
}

TEST(Endless, PauseStopsTheDrain) {
  UiWorld w;
  EndlessPlay* play = Enter(w);
  w.StepSeconds(1);
  w.Key(SDLK_ESCAPE);
  float at = play->amount;
  w.StepSeconds(5);
  EXPECT_FLOAT_EQ(play->amount, at);
  w.Key(SDLK_ESCAPE);
  w.StepSeconds(1);
  EXPECT_LT(play->amount, at - 0.04f);
}

TEST(Endless, RestartStaysInTheModeWithTheSameStage) {
  UiWorld w;
  Enter(w);
  w.manager()->currentStage = "C7S7";
  w.ui()->Btn_ReStart();
  w.Step(2);
  EXPECT_EQ(w.world().activeSceneName(), game::scene::TestScenePa);
  EXPECT_EQ(w.manager()->currentStage, "C7S7");
  EXPECT_EQ(w.manager()->LoadData()->clearStage, "C1S1");
}

TEST(Endless, HeroineHiddenAfterFiveSecondsIsStillCaught) {
  UiWorld w("caught.xml");
  Enter(w, "C3S4");
  engine::GameObject* tisa = w.world().FindWithTag("Player");
  ASSERT_NE(tisa, nullptr);
  auto* sprite = tisa->AddComponent<engine::SpriteRenderer>();
  w.StepSeconds(4.9f);
  EXPECT_GE(sprite->color.a, 1.0f);
  w.StepSeconds(0.2f);
  EXPECT_LT(sprite->color.a, 0.0f);
  ASSERT_TRUE(w.board()->Play(RoomMove::push(3, Direction::Up)));
  w.Step();
  EXPECT_EQ(LoseShown(w), 1);
  w.StepSeconds(2.1f);
  EXPECT_EQ(w.world().activeSceneName(), game::scene::SelectChapter);
}

}  // namespace
}  // namespace tisa::endless
