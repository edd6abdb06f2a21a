// The block-slide scene played headless at a fixed frame time: the board's geometry, the
// controllers under keys, clicks and drags, the walk, the goal and the win, the petals, and
// files the board cannot play.
#include <gtest/gtest.h>

#include "blockslide/block_win_popup.h"
#include "blockslide/dlc_game_data.h"
#include "blockslide/dlc_objects.h"
#include "board_fixture.h"
#include "engine/core/animator.h"
#include "engine/render/sprite_renderer.h"

namespace tisa::blockslide::test {
namespace {

using State = KeyBoardController::State;
using engine::Vector2;

DLCGameData* Data(Board& b) { return b.world().FindObjectOfType<DLCGameData>(); }

TEST(BlockScene, CellCentresWindowFitAndTheD4S2Shift) {
  {
    Board b("D1S2");  // 4 x 3 in a 1400 x 660 window: the rows limit the cell to 220
    DLCGameData* d = Data(b);
    ASSERT_TRUE(b.builder()->built());
    EXPECT_FLOAT_EQ(d->tileWidth, 220);
    EXPECT_FLOAT_EQ(d->tileMap[0].x, -220);
    EXPECT_FLOAT_EQ(d->tileMap[3].x, 440);
    EXPECT_FLOAT_EQ(d->tileMap[0].y, 220);
    EXPECT_FLOAT_EQ(d->tileMap[8].y, -220);
    engine::Transform* window = b.builder()->gameWindow->transform();
    EXPECT_FLOAT_EQ(window->localPosition().x, 110);  // an even column count
    EXPECT_NEAR(window->localScale().x, 220 * 4 / 1400.0 * 1.05, 1e-5);
    EXPECT_FLOAT_EQ(window->localScale().y, 1.05f);
  }
  {
    Board b("D2S2");  // 5 x 4: rows at 1.5w .. -1.5w, columns centred
    DLCGameData* d = Data(b);
    EXPECT_FLOAT_EQ(d->tileWidth, 165);
    EXPECT_FLOAT_EQ(d->tileMap[0].y, 1.5f * 165);
    EXPECT_FLOAT_EQ(d->tileMap[15].y, -1.5f * 165);
    EXPECT_FLOAT_EQ(d->tileMap[0].x, -2 * 165);
    EXPECT_FLOAT_EQ(b.builder()->gameWindow->transform()->localPosition().x, 0);
  }
  {
    Board b("D4S2");  // every piece and cell 133.25 further left; the formula's table stays
    DLCGameData* d = Data(b);
    EXPECT_FLOAT_EQ(d->cellAt(0, 0)->point.x, d->tileMap[0].x - 133.25f);
    EXPECT_FLOAT_EQ(b.pieceAt(7)->transform()->localPosition().x, d->tileMap[7].x - 133.25f);
    EXPECT_FLOAT_EQ(b.builder()->gameWindow->transform()->localPosition().x, 0);  // child 0 stays
    EXPECT_TRUE(b.SlideByKey(9, Direction::Up));  // and the board still plays
    EXPECT_NE(b.pieceAt(2), nullptr);
  }
}

TEST(BlockScene, TheSchemeKeepsOneController) {
  for (int scheme : {1, 2, 3}) {
    Board b("D1S2", scheme);
    b.h().Step(12);  // the auto-click Init runs 0.1 s after the grid data starts
    auto all = b.world().FindObjectsOfType<KeyBoardController>();
    int live = 0, mouse = 0;
    for (auto* c : all)
      if (c->enabled()) ++live, mouse += dynamic_cast<MouseController*>(c) != nullptr;
    EXPECT_EQ(live, 1) << scheme;
    EXPECT_EQ(mouse, scheme == 3 ? 1 : 0) << scheme;
    DLCBlock* room = b.pieceAt(0);
    EXPECT_EQ(room->mouseHover, scheme == 1) << "auto-click blocks select on hover";
  }
}

TEST(BlockScene, KeysSlideTheSelectionOneCellAndUpWinsOverRight) {
  Board b("D4S2");
  KeyBoardController* c = b.ctl();
  DLCBlock* bar = b.pieceAt(9);
  b.Click(bar);
  EXPECT_EQ(c->state, State::ObjectSelected);
  EXPECT_EQ(c->selectedObj(), bar->transform());
  // W and D in the same frame: up only.
  b.world().input().KeyDown(SDLK_w);
  b.world().input().KeyDown(SDLK_d);
  b.h().Step(1);
  b.world().input().KeyUp(SDLK_w);
  b.world().input().KeyUp(SDLK_d);
  b.Settle();
  EXPECT_EQ(b.pieceAt(2), bar);
  EXPECT_EQ(c->slidesTaken, 1);
  // A fixed room takes no press.
  b.Click(b.pieceAt(0));
  EXPECT_EQ(c->selectedObj(), bar->transform());
}

TEST(BlockScene, AHeldKeySlidesCellAfterCellUntilTheWalkDropsIt) {
  Board b("D4S2");
  ASSERT_TRUE(b.SlideByKey(9, Direction::Up));
  KeyBoardController* c = b.ctl();
  DLCBlock* room = b.pieceAt(7);
  b.Click(room);
  b.world().input().KeyDown(SDLK_d);  // held
  b.h().Step(1);
  std::vector<int> cells;
  b.h().RunUntil(
      [&] {
        int at = b.view().heroineCell;
        if (c->state != State::Move && (cells.empty() || cells.back() != at)) cells.push_back(at);
        return c->clear;
      },
      900);
  b.world().input().KeyUp(SDLK_d);
  EXPECT_TRUE(c->clear);
  EXPECT_EQ(c->slidesTaken, 6);  // 9U, then 7 -> 12 with the key held
  EXPECT_EQ(c->bufferInput, Direction::None);
  EXPECT_TRUE(b.Settle());
  EXPECT_EQ(b.view().heroineCell, 13);
}

TEST(BlockScene, APressDuringASlideIsQueuedAndDuringAWalkChangesNothing) {
  Board b("D4S2");
  KeyBoardController* c = b.ctl();
  DLCBlock* bar = b.pieceAt(9);
  DLCBlock* square = b.pieceAt(15);
  b.Click(bar);
  b.Key(Direction::Up);
  b.h().Step(1);  // the key is read in one frame, the slide tested in the next
  ASSERT_EQ(c->state, State::Move);
  b.Click(square);
  EXPECT_EQ(c->bufferObject.get(), square->transform());
  EXPECT_EQ(c->selectedObj(), bar->transform()) << "queued, not taken yet";
  EXPECT_FALSE(square->arrowsShown()) << "arrows only for the selection";
  b.Settle();
  EXPECT_EQ(c->selectedObj(), square->transform());
  EXPECT_TRUE(square->arrowsShown());
  EXPECT_EQ(b.pieceAt(2), bar);

  // Walk: slide the heroine's room next to the goal, then press during the walk.
  for (int cell = 7; cell < 11; ++cell) ASSERT_TRUE(b.SlideByKey(cell, Direction::Right)) << cell;
  DLCBlock* room = b.pieceAt(11);
  b.Click(room);
  b.Key(Direction::Right);
  ASSERT_TRUE(b.h().RunUntil([&] { return c->state == State::Interaction; }, 200));
  b.Click(square);
  EXPECT_EQ(c->selectedObj(), room->transform());
  EXPECT_FALSE(c->bufferObject);
  EXPECT_TRUE(b.h().LogContains("오브젝트를 변경할 수 없는 상태입니다."));
  EXPECT_TRUE(b.Settle());
  EXPECT_TRUE(c->clear);
  EXPECT_EQ(b.view().heroineCell, 13);
}

TEST(BlockScene, ArrowsShowTheOpenDirectionsAndAClickOnOneSlides) {
  Board b("D1S2", 2);
  KeyBoardController* c = b.ctl();
  DLCBlock* bar = b.pieceAt(1);  // V2 at column 1: only down is open
  b.Click(bar);
  ASSERT_TRUE(bar->arrowsShown());
  EXPECT_FALSE(bar->L->activeSelf());
  EXPECT_FALSE(bar->R->activeSelf());
  EXPECT_FALSE(bar->U->activeSelf());
  ASSERT_TRUE(bar->D->activeSelf());
  engine::Vector2 arrow = engine::WorldToScreen(bar->D->transform()->position());
  b.Press(arrow);
  b.Release(arrow);
  b.Settle();
  EXPECT_EQ(c->slidesTaken, 1);
  EXPECT_EQ(b.pieceAt(5), bar);
  EXPECT_TRUE(bar->U->activeSelf()) << "the arrows follow the piece's new place";
  // An arrow's move during a walk is dropped: the walk is never cut off.
  DLCBlock* room = b.pieceAt(0);
  b.Click(room);
  b.Key(Direction::Right);
  ASSERT_TRUE(b.h().RunUntil([&] { return c->state == State::Interaction; }, 200));
  c->OneBlockMove(Direction::Left);
  EXPECT_EQ(c->state, State::Interaction);
  EXPECT_TRUE(b.Settle());
  EXPECT_TRUE(c->clear);
}

TEST(BlockScene, DragStepsFollowTheScreenSizeAndABlockedStepLeavesThePiece) {
  Board b("D4S2", 3);
  auto* c = dynamic_cast<MouseController*>(b.ctl());
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->minSwipeDistance, 0.96f);  // 1920 x 1080
  DLCBlock* bar = b.pieceAt(9);
  engine::Vector2 p = b.ScreenOf(bar);
  float px = 1 / engine::Camera::main()->unitsPerPixel();  // pixels per world unit
  b.Press(p);
  // Sideways first: the bar's right is free, its left is the heroine's path (free too).
  // Down is blocked by the square? No: 16 is the square's, so down is refused.
  b.world().input().PointerMove(-1, p + Vector2{0, -0.9f * px});
  b.h().Step(2);
  EXPECT_EQ(c->slidesTaken, 0) << "0.9 units is short of a step";
  b.world().input().PointerMove(-1, p + Vector2{0, -1.0f * px});
  b.h().Step(2);
  EXPECT_EQ(c->slidesTaken, 0) << "down is blocked by the square";
  EXPECT_EQ(c->state, State::ObjectSelected);
  b.world().input().PointerMove(-1, p + Vector2{0, 1.0f * px});
  b.h().Step(1);
  EXPECT_EQ(c->slidesTaken, 1) << "the same press steps up";
  b.h().RunUntil([&] { return c->state == State::ObjectSelected; }, 200);
  EXPECT_EQ(b.pieceAt(2), bar);
  // Held on: a quarter step (0.24) slides again.
  b.world().input().PointerMove(-1, p + Vector2{0.3f * px, 1.0f * px});
  b.h().Step(1);
  EXPECT_EQ(c->slidesTaken, 2);
  b.Release(p);
  b.h().RunUntil([&] { return c->state == State::Stey; }, 200);
  EXPECT_EQ(b.pieceAt(3), bar);
  EXPECT_EQ(c->state, State::Stey);
}

TEST(BlockScene, NoWalkAcrossAGapThenAWalkIntoTheRoomAlongside) {
  Board b("D2S3");
  KeyBoardController* c = b.ctl();
  ASSERT_TRUE(b.SlideByKey(0, Direction::Right));
  EXPECT_EQ(c->walksDone, 0) << "the open room is two cells away";
  EXPECT_EQ(b.view().heroineCell, 1);
  ASSERT_TRUE(b.SlideByKey(1, Direction::Right));
  EXPECT_EQ(c->walksDone, 1);
  EXPECT_EQ(b.view().heroineCell, 3);
  DLCBlock* room = b.pieceAt(3);
  auto* heroine = b.world().FindObjectOfType<DLCPlayer>();
  EXPECT_EQ(heroine->transform()->parent()->parent(), room->transform()) << "her holder moved rooms";
  EXPECT_EQ(heroine->transform()->parent()->localPosition(), engine::Vector3{});
}

TEST(BlockScene, TheGoalFreezesInputThenSetGoalThenGameClearAndTheOneStarWin) {
  Board b("D1S2");
  KeyBoardController* c = b.ctl();
  ASSERT_TRUE(b.SlideByKey(1, Direction::Down));
  b.Click(b.pieceAt(0));
  b.Key(Direction::Right);
  auto* heroine = b.world().FindObjectOfType<DLCPlayer>();
  ASSERT_TRUE(b.h().RunUntil([&] { return c->clear; }, 600));
  double touched = engine::Time::time();
  EXPECT_TRUE(b.h().LogContains("골 닿음"));
  EXPECT_FLOAT_EQ(heroine->transform()->localScale().x, 0.6f);
  // Input is frozen: no selection, no slide.
  b.Click(b.pieceAt(5));
  EXPECT_NE(c->selectedObj(), b.pieceAt(5)->transform());
  ASSERT_TRUE(b.h().RunUntil([&] { return heroine->transform()->localScale().x == 0.75f; }, 120));
  EXPECT_NEAR(engine::Time::time() - touched, 0.5, 0.05);
  EXPECT_TRUE(heroine->animator->IsInState("GoalIn"));
  EXPECT_TRUE(game::Manager::Instance()->nextStage.empty()) << "ClearGame waits for the clip's end";
  ASSERT_TRUE(b.h().RunUntil([&] { return !game::Manager::Instance()->nextStage.empty(); }, 300));
  EXPECT_EQ(game::Manager::Instance()->nextStage, "D1S3");
  EXPECT_EQ(heroine->animator->speed, 0);
  auto* win = b.world().FindObjectOfType<BlockWinPopup>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->shown());
  EXPECT_TRUE(win->winPopup->IsVisible());
  EXPECT_TRUE(win->stars[0]->activeSelf());
  EXPECT_FALSE(game::Manager::Instance()->winPopupAction.HasHandlers()) << "the win action removes itself";
  win->Btn_NextStage();
  b.h().Step(2);
  EXPECT_EQ(game::Manager::Instance()->currentStage, "D1S3");
}

TEST(BlockScene, PetalsOnlyInChaptersTwoAndFour) {
  for (auto [code, shown] : {std::pair{"D1S2", false}, {"D2S2", true}, {"D3S2", false}, {"D4S2", true}}) {
    Board b(code);
    engine::GameObject* petals = b.world().FindObjectOfType<DLCSakura>()
                                     ? b.world().FindObjectOfType<DLCSakura>()->gameObject()
                                     : nullptr;
    EXPECT_EQ(petals != nullptr, shown) << code;
  }
}

TEST(BlockScene, AFileTheBoardCannotPlayIsRefusedAndTheChapterListReturns) {
  struct Bad { const char* code; const char* says; };
  for (const Bad& bad : {Bad{"D1S5", "missing"}, Bad{"D1S3", "a room and a cloud on one cell"},
                         Bad{"D1S4", "the root element is not \"Game\""}}) {
    Board b(bad.code);
    ASSERT_NE(b.builder(), nullptr);
    EXPECT_NE(b.builder()->error().find(bad.says), std::string::npos) << b.builder()->error();
    EXPECT_TRUE(b.h().LogContains(bad.says)) << bad.code;
    EXPECT_TRUE(b.h().Find("Notice") != nullptr) << "shown a moment";
    EXPECT_EQ(b.world().activeSceneName(), "08.DLCScene");
    ASSERT_TRUE(b.h().RunUntil([&] { return b.world().activeSceneName() == "09.DLCSelectChapter"; }, 120));
  }
}

}  // namespace
}  // namespace tisa::blockslide::test

namespace tisa::blockslide::test {
namespace {

TEST(BlockScene, TheWalkTakesTwoSecondsWithKeysAndTwoThirdsOfThatDragging) {
  // A cell is 4 room units: 2 units a second with keys, 3 dragging.
  for (auto [schemeOf, seconds] : {std::pair{2, 2.0}, {3, 4.0 / 3.0}}) {
    const int scheme = schemeOf;  // a lambda below needs a plain variable
    Board b("D2S3", scheme);
    KeyBoardController* c = b.ctl();
    auto slide = [&](int cell) { return scheme == 3 ? b.SlideByDrag(cell, Direction::Right) : b.SlideByKey(cell, Direction::Right); };
    ASSERT_TRUE(slide(0));
    int walking = 0;
    DLCBlock* room = b.pieceAt(1);
    if (scheme == 3) {
      engine::Vector2 p = b.ScreenOf(room);
      b.Press(p);
      float px = 1.2f / engine::Camera::main()->unitsPerPixel();
      b.world().input().PointerMove(-1, p + engine::Vector2{px, 0});
      b.h().RunUntil([&] { return c->state == State::ObjectSelected; }, 200);
      b.Release(p);
    } else {
      b.Click(room);
      b.Key(Direction::Right);
    }
    b.h().RunUntil([&] { return c->state == State::Interaction; }, 200);
    b.h().RunUntil([&] { ++walking; return c->state != State::Interaction; }, 400);
    EXPECT_NEAR(walking / 60.0, seconds, 0.05) << "scheme " << scheme;
    EXPECT_EQ(c->walksDone, 1);
  }
}

TEST(BlockScene, ShowAnimationMirrorsByDirectionAndACloudWobblesWhileItSlides) {
  Board b("D1S2");
  auto* heroine = b.world().FindObjectOfType<DLCPlayer>();
  ASSERT_NE(heroine, nullptr);
  struct Case { Direction d; bool flipX, flipY; const char* state; };
  for (const Case& k : {Case{Direction::Right, true, false, "SideMove"}, Case{Direction::Up, true, true, "FrontMove"},
                        Case{Direction::None, false, false, "Idle"}, Case{Direction::Left, false, false, "SideMove"},
                        Case{Direction::Down, false, false, "FrontMove"}}) {
    heroine->ShowAnimation(k.d);
    b.h().Step(1);
    EXPECT_EQ(heroine->renderer->flipX, k.flipX) << puzzle::to_string(k.d);
    EXPECT_EQ(heroine->renderer->flipY, k.flipY) << puzzle::to_string(k.d);
    EXPECT_TRUE(heroine->animator->IsInState(k.state)) << puzzle::to_string(k.d) << " " << heroine->animator->currentStateName();
  }
  DLCBlock* cloud = b.pieceAt(3);
  ASSERT_EQ(cloud->gameObject()->name(), "Cloud(Clone)");
  auto* wobble = cloud->transform()->GetChild(1)->gameObject()->GetComponentInChildren<engine::Animator>();
  b.Click(cloud);
  b.Key(Direction::Down);
  b.h().Step(2);
  EXPECT_TRUE(wobble->GetBool("isMoving"));
  b.Settle();
  b.h().Step(1);
  EXPECT_FALSE(wobble->GetBool("isMoving"));
  EXPECT_EQ(b.pieceAt(7), cloud);
}

}  // namespace
}  // namespace tisa::blockslide::test
