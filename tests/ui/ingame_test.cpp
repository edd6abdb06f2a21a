// The in-game interface over the stand-in board: the move counter's digits, the red flash of
// a counted move, the star bursts, wins with 3, 2 and 1 stars (shown and saved), a loss that
// restarts, the endless loss, the next-stage button, Escape and the pause pop-up, the speed
// button and its joke, the control pop-up, and the testers' shortcut.

#include <gtest/gtest.h>

#include "engine/core/rect_transform.h"
#include "engine/platform/settings_store.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/run_options.h"
#include "game/scene_names.h"
#include "ui/game_clear_man.h"
#include "ui/ingame_ui.h"
#include "ui/move_digits.h"
#include "ui/speed_cycle.h"
#include "ui_world.h"

namespace tisa::ui::test {
namespace {

using puzzle::Direction;
using puzzle::RoomMove;

std::string Picture(const engine::Image* image) { return image && image->sprite ? image->sprite->path() : ""; }

// The shortest way through walk_three: down, then right (the heroine walks to the goal).
const RoomMove kDown = RoomMove::push(0, Direction::Down);
const RoomMove kUp = RoomMove::push(3, Direction::Up);
const RoomMove kRight = RoomMove::push(3, Direction::Right);

TEST(MoveDigits, PlacesForEachCount) {
  struct Case {
    int count;
    bool change, ten;
    int tenDigit, unit;
  };
  const Case cases[] = {
      {0, true, false, 0, kNoMovePicture},  {-1, true, false, 0, kNoMovePicture}, {-37, true, false, 0, kNoMovePicture},
      {1, true, false, 0, 1},               {9, true, false, 0, 9},               {10, true, true, 1, 0},
      {25, true, true, 2, 5},               {99, true, true, 9, 9},               {100, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    DigitPlaces p = PlacesForCount(c.count);
    SCOPED_TRACE(c.count);
    EXPECT_EQ(p.change, c.change);
    EXPECT_FALSE(p.hundredShown);  // nothing ever stands between or before the two digits
    if (!c.change) continue;
    EXPECT_EQ(p.tenShown, c.ten);
    if (c.ten) EXPECT_EQ(p.ten, c.tenDigit);
    EXPECT_EQ(p.unit, c.unit);
  }
}

// The count drawn on the board: what each place shows after SetScore.
TEST(IngameUI, CounterShowsTheCountLeft) {
  UiWorld w;
  w.Start("C1S2");
  IngameUI* ui = w.ui();
  ASSERT_NE(ui, nullptr);
  w.StepSeconds(0.2f);
  struct Case {
    int count;
    std::string ten, unit;  // empty ten: hidden
  };
  const Case cases[] = {{3, "", "Image/ui/digit_3"},    {25, "Image/ui/digit_2", "Image/ui/digit_5"},
                        {9, "", "Image/ui/digit_9"},    {10, "Image/ui/digit_1", "Image/ui/digit_0"},
                        {0, "", "Image/ui/digit_none"}, {-4, "", "Image/ui/digit_none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    w.manager()->uiCount = c.count;
    ui->SetScore();
    EXPECT_FALSE(ui->hundred->gameObject()->activeSelf());
    EXPECT_EQ(ui->ten->gameObject()->activeSelf(), !c.ten.empty());
    if (!c.ten.empty()) EXPECT_EQ(Picture(ui->ten.get()), c.ten);
    EXPECT_EQ(Picture(ui->unit.get()), c.unit);
    EXPECT_EQ(ui->getStringCount, std::to_string(c.count));
  }
  // 100 or more leaves the places as they were.
  w.manager()->uiCount = 123;
  ui->SetScore();
  EXPECT_EQ(Picture(ui->unit.get()), "Image/ui/digit_none");
}

TEST(IngameUI, CountedMoveFlashesTheUnitRedAndBurstsStarsAtTheThresholds) {
  UiWorld w;
  w.Start("C1S2");
  IngameUI* ui = w.ui();
  w.StepSeconds(0.2f);
  EXPECT_EQ(Picture(ui->unit.get()), "Image/ui/digit_3");  // Start3 = 3
  auto* board = w.board();
  // Waste moves: down, up, down, up ... each is counted.
  const RoomMove waste[] = {kDown, kUp, kDown, kUp, kDown};
  const bool star3After[] = {false, false, true, true, true};
  const bool star2After[] = {false, false, false, false, true};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_TRUE(board->Play(waste[i]));
    w.Step();
    EXPECT_LT(ui->unit->color.g, 0.5f) << "red for 0.15 s";
    EXPECT_EQ(ui->star3->GetBool("doExplode"), star3After[i]);
    EXPECT_EQ(ui->star2->GetBool("doExplode"), star2After[i]);
    w.StepSeconds(0.2f);
    EXPECT_EQ(ui->unit->color, engine::Color::White());
  }
  EXPECT_EQ(w.manager()->starCount, 1);
  EXPECT_EQ(Picture(ui->unit.get()), "Image/ui/digit_none");
  // A burst star stays burst: it never bursts again.
  w.StepSeconds(1);
  EXPECT_EQ(ui->star3->currentStateName(), "Explode");
  ASSERT_TRUE(board->Play(kUp));
  w.Step();
  EXPECT_EQ(ui->star3->currentStateName(), "Explode");
}

// Two moves counted in one frame that pass both thresholds burst both stars.
TEST(IngameUI, TwoMovesInOneFrameBurstBothStars) {
  UiWorld w;
  w.Start("C1S2");
  IngameUI* ui = w.ui();
  w.Step();
  for (int i = 0; i < 3; ++i) w.manager()->CalculateCount();
  w.Step();
  EXPECT_TRUE(ui->star3->GetBool("doExplode"));
  EXPECT_FALSE(ui->star2->GetBool("doExplode"));
  w.manager()->CalculateCount();
  w.manager()->CalculateCount();
  w.Step();
  EXPECT_TRUE(ui->star2->GetBool("doExplode"));
}

int SavedStars(game::Manager* m, int chapter, int stage) {
  auto data = m->LoadData();
  return data ? data->chapterList[size_t(chapter - 1)].stageList[size_t(stage - 1)].starCount : -1;
}

TEST(IngameUI, WinShowsAndSavesTheStarsEarned) {
  struct Case {
    int wasted;  // pairs of down-up before the way to the goal
    int stars;
  };
  for (Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}}) {
    SCOPED_TRACE(c.stars);
    UiWorld w;
    w.Start("C1S2");
    IngameUI* ui = w.ui();
    w.Step();
    for (int i = 0; i < c.wasted; ++i) {
      ASSERT_TRUE(w.board()->Play(kDown));
      ASSERT_TRUE(w.board()->Play(kUp));
    }
    ASSERT_TRUE(w.board()->Play(kDown));
    ASSERT_TRUE(w.board()->Play(kRight));
    w.StepSeconds(0.5f);
    EXPECT_TRUE(ui->winPopup->IsVisible());
    int shown = 0;
    for (auto& star : ui->stars) shown += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.stars);
    EXPECT_EQ(SavedStars(w.manager(), 1, 2), c.stars);
    EXPECT_FALSE(w.board()->inputEnabled());
    // The win action removed itself: a second clear shows nothing more.
    EXPECT_FALSE(w.manager()->winPopupAction.HasHandlers());
    // Next stage goes on to the stage after.
    EXPECT_TRUE(w.Click("Btn_NextStage"));
    w.Step(2);
    EXPECT_EQ(w.manager()->currentStage, "C1S3");
    EXPECT_EQ(w.world().activeSceneName(), game::scene::TestSceneKo);
  }
}

TEST(IngameUI, LossShowsThePopupAndRestartsTheSameStageAfterTwoSeconds) {
  UiWorld w("caught.xml");
  w.Start("C3S4");
  IngameUI* first = w.ui();
  w.Step();
  ASSERT_TRUE(w.board()->Play(RoomMove::push(3, Direction::Up)));  // the dokkaebi meets her
  w.Step();
  EXPECT_TRUE(first->losePopup->IsVisible());
  EXPECT_EQ(first->loseBody->key, "popup.lose.body");
  w.StepSeconds(1.8f);
  EXPECT_EQ(w.ui(), first);
  w.StepSeconds(0.4f);
  ASSERT_NE(w.ui(), nullptr);
  EXPECT_EQ(w.manager()->currentStage, "C3S4");
  EXPECT_EQ(w.manager()->moveCount, 0);
  EXPECT_FALSE(w.ui()->losePopup->IsVisible());
}

TEST(IngameUI, EndlessLossReturnsToTheChapterListAfterTwoSeconds) {
  UiWorld w;
  w.Start("C3S4");
  IngameUI* ui = w.ui();
  w.Step();
  ui->LosePopupAction2();
  EXPECT_EQ(ui->loseBody->key, "popup.lose.endless");
  w.StepSeconds(2.1f);
  EXPECT_EQ(w.world().activeSceneName(), game::scene::SelectChapter);
}

TEST(IngameUI, NextStageButtonByStage) {
  struct Case {
    const char* stage;
    const char* next;  // nextStage as ClearGame left it
    std::string_view scene;
    float wait;
    const char* currentAfter;
  };
  const Case cases[] = {
      {"C1S2", "C1S3", game::scene::TestSceneKo, 0.1f, "C1S3"},
      {"C4S9", "C5S1", game::scene::SelectChapter, 0.1f, "C4S9"},
      {"B2S9", "B3S1", game::scene::SelectBonus, 0.1f, "B2S9"},
      {"C9S0", "", game::scene::TestScenePa, 1.1f, "C9S0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    UiWorld w;
    w.Start(c.stage);
    w.Step();
    w.manager()->nextStage = c.next;
    w.ui()->Btn_NextStage();
    if (c.wait > 1) {
      w.StepSeconds(0.9f);
      EXPECT_EQ(w.world().activeSceneName(), game::scene::TestSceneKo) << "waits a second";
    }
    w.StepSeconds(c.wait);
    w.Step();
    EXPECT_EQ(w.world().activeSceneName(), c.scene);
    EXPECT_EQ(w.manager()->currentStage, c.currentAfter);
  }
}

TEST(IngameUI, EscapeTogglesThePauseAndTheBoardTakesNoMovesMeanwhile) {
  UiWorld w;
  w.Start("C1S2");
  IngameUI* ui = w.ui();
  w.Step();
  w.Key(SDLK_ESCAPE);
  EXPECT_TRUE(ui->paused());
  EXPECT_TRUE(w.Object("PauseShade")->activeSelf());
  EXPECT_FALSE(w.board()->inputEnabled());
  EXPECT_FALSE(w.board()->Play(kDown));
  EXPECT_EQ(w.manager()->moveCount, 0);
  w.Key(SDLK_ESCAPE);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(ui->paused());
  EXPECT_TRUE(w.board()->inputEnabled());
  EXPECT_TRUE(w.board()->Play(kDown));
  // Once the stage is over Escape opens nothing.
  ASSERT_TRUE(w.board()->Play(kRight));
  w.Step();
  w.Key(SDLK_ESCAPE);
  EXPECT_FALSE(ui->paused());
}

TEST(IngameUI, PauseOffersTheControlPopup) {
  UiWorld w;
  w.Start("C1S2");
  w.Step();
  w.Key(SDLK_ESCAPE);
  w.StepSeconds(0.3f);
  ASSERT_TRUE(w.Click("Btn_Controls"));
  w.StepSeconds(0.3f);
  ASSERT_TRUE(w.ui()->controlPopup->IsVisible());
  EXPECT_TRUE(w.Object("Btn_control.dragCheck")->activeSelf());
  ASSERT_TRUE(w.Click("Btn_control.click"));
  EXPECT_EQ(w.manager()->testInput, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Control"), 2);
  EXPECT_TRUE(w.Object("Btn_control.clickCheck")->activeSelf());
  EXPECT_EQ(w.Object("Btn_control.dragCheck"), nullptr);
  // Closing the pause closes the control pop-up with it.
  w.Key(SDLK_ESCAPE);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(w.ui()->controlPopup->IsVisible());
}

TEST(SpeedCycle, TableAndJokes) {
  struct Case {
    int stored, next, picture;
    float runner;
  };
  for (Case c : {Case{7, 20, 1, 2}, Case{20, 200, 2, 3}, Case{200, 7, 0, 1}}) {
    auto step = NextSpeed(c.stored);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->next, c.next);
    EXPECT_EQ(step->picture, c.picture);
    EXPECT_EQ(step->runnerSpeed, c.runner);
  }
  EXPECT_FALSE(NextSpeed(8));
  struct Joke2 {
    int presses;
    Joke joke;
  };
  for (Joke2 j : {Joke2{5, Joke::None}, Joke2{6, Joke::Tired}, Joke2{11, Joke::Tired}, Joke2{12, Joke::Stop},
                  Joke2{19, Joke::Stop}, Joke2{20, Joke::Leave}})
    EXPECT_EQ(JokeFor(j.presses), j.joke) << j.presses;
}

TEST(IngameUI, SpeedButtonCyclesTheSpeedAndTheRunner) {
  UiWorld w;
  w.Start("C1S2");
  IngameUI* ui = w.ui();
  w.Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Speed"), 7);  // written when absent
  struct Case {
    int speed;
    const char* picture;
    bool walk, run;
    float playback;
  };
  const Case cases[] = {{20, "Image/ui/speed_1", true, false, 2},
                        {200, "Image/ui/speed_2", true, true, 3},
                        {7, "Image/ui/speed_0", true, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    ASSERT_TRUE(w.Click("Btn_SpeedToggle"));
    w.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Speed"), c.speed);
    EXPECT_EQ(int(w.board()->speed()), c.speed);
    EXPECT_EQ(Picture(ui->SpeedImgTarget.get()), c.picture);
    EXPECT_EQ(ui->tisaAim->GetBool("RightWalk"), c.walk);
    EXPECT_EQ(ui->tisaAim->GetBool("RightRun"), c.run);
    EXPECT_EQ(ui->tisaAim->speed, c.playback);
  }
  // An unknown stored speed leaves everything but the count of presses.
  engine::PlayerPrefs::SetInt("Speed", 50);
  ui->Btn_SpeedToggle();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Speed"), 50);
  EXPECT_EQ(Picture(ui->SpeedImgTarget.get()), "Image/ui/speed_0");
  EXPECT_EQ(ui->iLoveGame, 4);
}

TEST(IngameUI, StoredSpeedIsAppliedWhenTheStageStarts) {
  UiWorld w;
  engine::PlayerPrefs::SetInt("Speed", 200);
  w.Start("C1S2");
  w.Step();
  EXPECT_EQ(w.board()->speed(), board::InteractionSpeed::Fastest);
  EXPECT_EQ(Picture(w.ui()->SpeedImgTarget.get()), "Image/ui/speed_2");
}

TEST(IngameUI, PressingTheSpeedButtonTooOftenSendsHerToTheEndlessMode) {
  UiWorld w;
  w.Start("C1S2");
  IngameUI* ui = w.ui();
  w.Step();
  auto bubble = [&] { return ui->objSpeech->activeSelf() ? ui->txtSpeech->key : std::string("hidden"); };
  for (int i = 1; i <= 5; ++i) ui->Btn_SpeedToggle();
  EXPECT_EQ(bubble(), "hidden");
  ui->Btn_SpeedToggle();  // 6
  EXPECT_EQ(bubble(), "bubble.tired");
  // A tap on the bubble starts the count again.
  ASSERT_TRUE(w.Click("SpeechBubble"));
  EXPECT_EQ(ui->iLoveGame, 0);
  EXPECT_EQ(bubble(), "hidden");
  for (int i = 1; i <= 12; ++i) ui->Btn_SpeedToggle();
  EXPECT_EQ(bubble(), "bubble.stop");
  for (int i = 13; i <= 19; ++i) ui->Btn_SpeedToggle();
  EXPECT_EQ(bubble(), "bubble.stop");
  ui->Btn_SpeedToggle();  // 20
  EXPECT_EQ(bubble(), "bubble.leave");
  EXPECT_TRUE(ui->tisaAim->GetBool("Move"));
  w.StepSeconds(0.9f);
  EXPECT_EQ(w.world().activeSceneName(), game::scene::TestSceneKo);
  w.StepSeconds(0.2f);
  EXPECT_EQ(w.world().activeSceneName(), game::scene::TestScenePa);
}

// The interface waits under the board's loading cover: it shows once the board is at rest,
// or after 2 s at the latest.
TEST(IngameUI, FadesInOnceTheBoardIsAtRest) {
  for (bool settles : {true, false}) {
    SCOPED_TRACE(settles);
    StandInBoard::buildBusy = true;
    UiWorld w;
    w.Start("C1S2");
    StandInBoard::buildBusy = false;
    IngameUI* ui = w.ui();
    w.StepSeconds(0.5f);
    EXPECT_EQ(ui->group->alpha, 0.0f);
    EXPECT_FALSE(w.Click("Btn_SpeedToggle"));
    if (settles) w.board()->busy = false;
    w.StepSeconds(settles ? 0.4f : 1.9f);
    EXPECT_EQ(ui->group->alpha, 1.0f);
    EXPECT_TRUE(w.Click("Btn_SpeedToggle"));
  }
}

TEST(IngameUI, ClearShortcutOnlyForTesters) {
  {
    UiWorld w;
    w.Start("C1S2");
    w.Step();
    EXPECT_EQ(w.Find<GameClearMan>(), nullptr);
    w.Key(SDLK_SPACE);
    EXPECT_FALSE(w.ui()->winPopup->IsVisible());
  }
  game::RunOptions run = game::GetRunOptions();
  run.tester = true;
  game::SetRunOptions(run);
  {
    UiWorld w;
    w.Start("C1S2");
    w.Step();
    EXPECT_NE(w.Find<GameClearMan>(), nullptr);
    w.Key(SDLK_SPACE);
    w.Step();
    EXPECT_TRUE(w.ui()->winPopup->IsVisible());
  }
  run.tester = false;
  game::SetRunOptions(run);
}

}  // namespace
}  // namespace tisa::ui::test
