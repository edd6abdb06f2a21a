// The hint over the stand-in board: a hint on a solvable position shows the first move of a
// shortest solution for 2 s, and that move, played, leaves the stage solvable in one fewer
// move; a hint is no move; a lost cause says so and offers the restart; a search that runs
// out of states says that no hint was found; the hints used show in the win pop-up.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/room_rules.h"
#include "puzzle/room_solver.h"
#include "ui/board_hint.h"
#include "ui/ingame_ui.h"
#include "ui_world.h"

namespace tisa::ui::test {
namespace {

using puzzle::Direction;
using puzzle::RoomMove;

// The search runs on its own thread: wait in real time (a frame each millisecond), up to 20 s.
bool WaitForAnswer(UiWorld& w, BoardHint* hint) {
  for (int i = 0; i < 20000; ++i) {
    w.Step();
    if (hint->answer() != BoardHint::Answer::Searching) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

BoardHint* AskAndWait(UiWorld& w) {
  BoardHint* hint = w.Find<BoardHint>();
  EXPECT_NE(hint, nullptr);
  if (!hint) return nullptr;
  hint->Btn_Hint();
  EXPECT_TRUE(WaitForAnswer(w, hint));
  return hint;
}

TEST(Hint, ShowsAMoveThatKeepsTheStageSolvableInOneFewer) {
  UiWorld w;
  w.Start("C1S2");
  w.StepSeconds(0.2f);
  StandInBoard* board = w.board();
  int before = w.manager()->moveCount;
  BoardHint* hint = AskAndWait(w);
  ASSERT_EQ(hint->answer(), BoardHint::Answer::Move);
  EXPECT_EQ(w.manager()->moveCount, before) << "a hint is not a move";
  EXPECT_EQ(w.manager()->starCount, 3);
  EXPECT_EQ(w.ui()->hintsUsed, 1);
  // The arrow points the way and sits on the room it names.
  engine::GameObject* arrow = w.Object("HintArrow");
  ASSERT_NE(arrow, nullptr);
  RoomMove move = hint->move();
  EXPECT_EQ(move, RoomMove::push(0, Direction::Down));
  engine::Vector2 at = arrow->rectTransform()->anchoredPosition();
  engine::Vector2 cell = board->CellScreenCentre(move.cell);
  EXPECT_NEAR(at.x, cell.x - 960, 1);
  EXPECT_NEAR(at.y, cell.y - 540, 1);
  EXPECT_NEAR(arrow->rectTransform()->sizeDelta().x, board->CellScreenSize(), 1) << "the picture covers the room";
  EXPECT_EQ(arrow->GetComponent<engine::Image>()->sprite->path(), "Image/board/arrow_down");

  auto shortest = [&] { return puzzle::solve_rooms_from(*board->stage(), board->state()).moves.size(); };
  size_t left = shortest();
  ASSERT_TRUE(board->Play(move));
  w.Step();
  EXPECT_EQ(shortest(), left - 1);
  EXPECT_EQ(w.Object("HintArrow"), nullptr) << "a move hides the mark";

  // Shown for 2 s when nothing moves.
  hint = AskAndWait(w);
  ASSERT_EQ(hint->answer(), BoardHint::Answer::Move);
  w.StepSeconds(1.8f);
  EXPECT_NE(w.Object("HintArrow"), nullptr);
  w.StepSeconds(0.3f);
  EXPECT_EQ(w.Object("HintArrow"), nullptr);

  // Finish: the win pop-up says how many hints were used.
  ASSERT_TRUE(board->Play(hint->move()));
  w.StepSeconds(0.3f);
  ASSERT_TRUE(w.ui()->winPopup->IsVisible());
  EXPECT_EQ(w.ui()->winHints->text(), "Hints used: 2");
  EXPECT_EQ(w.manager()->starCount, 3);
}

TEST(Hint, DoublePressMarkOnTheLittleWall) {
  UiWorld w("little_wall_one_move.xml");
  w.Start("C1S2");
  w.Step();
  BoardHint* hint = AskAndWait(w);
  ASSERT_EQ(hint->answer(), BoardHint::Answer::Move);
  EXPECT_EQ(hint->move(), RoomMove::double_press(0));
  EXPECT_NE(w.Object("HintDouble"), nullptr);
  EXPECT_EQ(w.Object("HintArrow"), nullptr);
}

TEST(Hint, LostCauseSaysSoAndOffersTheRestart) {
  UiWorld w("boxed_in_unsolvable.xml");
  w.Start("C1S2");
  w.Step();
  BoardHint* hint = AskAndWait(w);
  ASSERT_EQ(hint->answer(), BoardHint::Answer::NoWay);
  EXPECT_EQ(hint->message->key, "hint.giveup");
  engine::GameObject* restart = w.Object("Btn_HintReStart");
  ASSERT_NE(restart, nullptr);
  ASSERT_TRUE(w.Click("Btn_HintReStart"));
  w.Step(2);
  // The stage is built again: no message, no restart button, no answer.
  EXPECT_EQ(w.Object("HintMessage"), nullptr);
  EXPECT_EQ(w.Object("Btn_HintReStart"), nullptr);
  EXPECT_EQ(w.Find<BoardHint>()->answer(), BoardHint::Answer::None);
}

TEST(Hint, SearchThatRunsOutOfStatesFindsNoHint) {
  UiWorld w;
  w.Start("C1S2");
  w.Step();
  w.Find<BoardHint>()->maxStates = 1;
  BoardHint* hint = AskAndWait(w);
  EXPECT_EQ(hint->answer(), BoardHint::Answer::GaveUp);
  EXPECT_EQ(hint->message->key, "hint.none");
  EXPECT_EQ(w.Object("Btn_HintReStart"), nullptr);
  w.StepSeconds(2.1f);
  EXPECT_EQ(w.Object("HintMessage"), nullptr);
}

TEST(Hint, IgnoredWhileTheBoardMovesOrIsPausedAndByTheHKey) {
  UiWorld w;
  w.Start("C1S2");
  w.Step();
  BoardHint* hint = w.Find<BoardHint>();
  w.board()->busy = true;
  hint->Btn_Hint();
  EXPECT_EQ(hint->answer(), BoardHint::Answer::None);
  w.board()->busy = false;
  w.board()->describable = false;
  hint->Btn_Hint();
  EXPECT_EQ(hint->answer(), BoardHint::Answer::None);
  w.board()->describable = true;
  w.Key(SDLK_ESCAPE);
  hint->Btn_Hint();
  EXPECT_EQ(hint->answer(), BoardHint::Answer::None);
  w.Key(SDLK_ESCAPE);
  w.StepSeconds(0.3f);
  w.Key(SDLK_h);
  EXPECT_TRUE(WaitForAnswer(w, hint));
  EXPECT_EQ(hint->answer(), BoardHint::Answer::Move);
  EXPECT_EQ(w.ui()->hintsUsed, 1);
}

// An answer for a position the player has meanwhile left is dropped.
TEST(Hint, MoveDuringTheSearchDropsTheAnswer) {
  UiWorld w;
  w.Start("C1S2");
  w.Step();
  BoardHint* hint = w.Find<BoardHint>();
  hint->Btn_Hint();
  ASSERT_TRUE(w.board()->Play(RoomMove::push(0, Direction::Down)));
  EXPECT_TRUE(WaitForAnswer(w, hint));
  EXPECT_EQ(hint->answer(), BoardHint::Answer::None);
  EXPECT_EQ(w.Object("HintArrow"), nullptr);
}

}  // namespace
}  // namespace tisa::ui::test
