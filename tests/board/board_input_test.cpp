// The board played as a player plays it: pointer events through the event system in each
// control scheme, the keys, the double press, the fox's meeting, bad maps; and the small
// rules tables of the input and the board.

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "board/board_fixture.h"
#include "board/board_link.h"
#include "board/board_state.h"
#include "board/camera_resolution.h"
#include "board/ingame_data.h"
#include "board/little_wall.h"
#include "board/map_builder.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/wall_info.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/manager.h"
#include "input/click_input_check.h"
#include "input/input_check.h"

using namespace tisa;
using namespace tisa::testing;
using board::Direction;
using board::SwipeDirection;
using engine::Vector2;

namespace {

std::string Fixture(const char* f) { return PuzzleFixture(f); }

struct Played {
  explicit Played(const std::string& file, int control = 3, const char* code = "C1S2") {
    run = std::make_unique<BoardRun>(BoardResources({{code, file}}, std::string("input-") + code + std::to_string(control)), control);
    std::string error;
    EXPECT_TRUE(run->Open(code, &error)) << error;
    EXPECT_TRUE(run->session->WaitSettled());
  }
  Harness& h() { return *run->harness; }
  board::MoveSystem* moves() { return h().world().FindObjectOfType<board::MoveSystem>(); }
  board::Room* cell(int i) { return h().world().FindObjectOfType<board::IngameData>()->RoomAt(i); }
  int heroineCell() { return board::BoardLink(h().world()).HeroineCell(); }
  void Settle() { run->session->WaitSettled(); }
  std::unique_ptr<BoardRun> run;
};

}  // namespace

TEST(BoardRules, DragDirectionTiesAndLittleWallAnglesAndViewports) {
  struct Drag {
    Vector2 d;
    SwipeDirection want;
  };
  for (const Drag& c : {Drag{{10, 10}, SwipeDirection::Up}, Drag{{10, -10}, SwipeDirection::Down},
                        Drag{{-10, 10}, SwipeDirection::Up}, Drag{{-10, -10}, SwipeDirection::Down},
                        Drag{{12, 3}, SwipeDirection::Right}, Drag{{-12, 3}, SwipeDirection::Left},
                        Drag{{0, -1}, SwipeDirection::Down}})
    EXPECT_EQ(board::DragDirection(c.d), c.want) << c.d.x << "," << c.d.y;
  // An angle read back from a rotation is rarely exact: the nearest quarter turn counts.
  EXPECT_EQ(board::DirectionOfAngle(269.99998f), Direction::Left);
  EXPECT_EQ(board::DirectionOfAngle(-90.0001f), Direction::Left);
  EXPECT_EQ(board::DirectionOfAngle(90.00003f), Direction::Right);
  EXPECT_EQ(board::DirectionOfAngle(540), Direction::Up);
  EXPECT_EQ(board::DirectionOfAngle(-0.0001f), Direction::Down);
  struct View {
    float w, h;
    engine::Rect r;
  };
  for (const View& v : {View{1024, 768, {0, 0.125f, 1, 0.75f}}, View{2000, 1000, {0.0556f, 0, 0.8889f, 1}},
                        View{1080, 1920, {0, 0.3418f, 1, 0.3164f}}, View{1920, 1080, {0, 0, 1, 1}}}) {
    engine::Rect r = board::ViewportFor(v.w, v.h);
    EXPECT_NEAR(r.x, v.r.x, 1e-3);
    EXPECT_NEAR(r.y, v.r.y, 1e-3);
    EXPECT_NEAR(r.width, v.r.width, 1e-3);
    EXPECT_NEAR(r.height, v.r.height, 1e-3);
  }
}

TEST(BoardRules, MoveTokens) {
  auto t = app::ParseMoveTokens(" 4U 15l 7T  0d ", nullptr);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->size(), 4u);
  EXPECT_EQ((*t)[1].cell, 15);
  EXPECT_EQ((*t)[1].direction, SwipeDirection::Left);
  EXPECT_TRUE((*t)[2].doublePress);
  std::string error;
  for (const char* bad : {"4", "U4", "4X", "4UU", "-1L"}) {
    EXPECT_FALSE(app::ParseMoveTokens(bad, &error)) << bad;
    EXPECT_NE(error.find("unknown move"), std::string::npos);
  }
}

TEST(BoardSchemes, DragMovesTheRoomAndClearsTheStage) {
  Played p(Fixture("walk_two_moves.xml"));
  ASSERT_TRUE(p.h().Drag("Room 0", {0, -120}));
  p.Settle();
  EXPECT_EQ(p.heroineCell(), 3);
  // A press without a drag does not move.
  ASSERT_TRUE(p.h().Click("Room 3"));
  p.Settle();
  EXPECT_EQ(p.heroineCell(), 3);
  ASSERT_TRUE(p.h().Drag("Room 3", {150, 20}));
  p.Settle();
  EXPECT_EQ(p.run->session->outcome(), "cleared");
  EXPECT_EQ(game::Manager::Instance()->moveCount, 2);
}

TEST(BoardSchemes, ClickAndClickShowsArrowsThatMoveAndFollowTheRoom) {
  Played p(Fixture("walk_two_moves.xml"), 2);
  ASSERT_TRUE(p.h().Click("Room 0"));
  // Room 0 can only go down (the stuck room blocks the right, the border the rest).
  board::Room* c0 = p.cell(0);
  EXPECT_TRUE(c0->indicators[1]->activeSelf());
  EXPECT_FALSE(c0->indicators[2]->activeSelf());
  ASSERT_TRUE(p.h().Press("ArrowDown"));
  p.h().Release("Room 3");
  p.Settle();
  EXPECT_EQ(p.heroineCell(), 3);
  // The arrows followed the room to its new cell.
  EXPECT_TRUE(p.cell(3)->indicators[2]->activeSelf());
  EXPECT_FALSE(c0->indicators[1]->activeSelf());
  ASSERT_TRUE(p.h().Press("ArrowRight"));
  p.Settle();
  EXPECT_EQ(p.run->session->outcome(), "cleared");
}

TEST(BoardSchemes, HoverShowsArrowsAndLeavingHidesThemHalfASecondLater) {
  Played p(Fixture("walk_two_moves.xml"), 1);
  Vector2 room0 = p.h().ScreenPositionOf(p.cell(0)->gameObject());
  Vector2 room4 = p.h().ScreenPositionOf(p.cell(4)->gameObject());
  p.h().Hover(room0);
  EXPECT_TRUE(p.cell(0)->indicators[1]->activeSelf());
  p.h().Hover(room4);  // an empty cell: shows nothing, schedules nothing
  p.h().Step(12);
  p.h().Hover(room0);  // back within 0.5 s: the pending hide still runs
  p.h().Step(20);
  EXPECT_FALSE(p.cell(0)->indicators[1]->activeSelf());
  p.h().Hover(room4);
  p.h().Hover(room0);
  ASSERT_TRUE(p.h().Press("ArrowDown"));
  p.Settle();
  EXPECT_EQ(p.heroineCell(), 3);
}

TEST(BoardSchemes, KeysMoveTheHighlightPickSlideAndDoublePress) {
  {
  Played p(Fixture("walk_two_moves.xml"));
  p.h().PressKey(SDLK_RIGHT);  // the first key only shows the highlight on cell 0
  p.h().PressKey(SDLK_RETURN);
  p.h().PressKey(SDLK_DOWN);
  p.Settle();
  EXPECT_EQ(p.heroineCell(), 3);
  p.h().PressKey(SDLK_BACKSPACE);  // drop the pick: arrows move the highlight again
  p.h().PressKey(SDLK_UP);
  p.h().PressKey(SDLK_DOWN);
  p.h().PressKey(SDLK_RETURN);
  p.h().PressKey(SDLK_RIGHT);
  p.Settle();
  EXPECT_EQ(p.run->session->outcome(), "cleared");
  }
  Played w(Fixture("little_wall_one_move.xml"), 3, "C1S3");
  w.h().PressKey(SDLK_RETURN);
  w.h().PressKey(SDLK_RETURN);  // a second Enter on the picked room: the double press
  w.Settle();
  EXPECT_EQ(w.run->session->outcome(), "cleared");
}

TEST(BoardDoublePress, TwoPressesWithinHalfASecondSwapOnTheSecondRoom) {
  struct Case {
    int framesApart;
    bool swaps;
  };
  for (const Case& c : {Case{24, true}, Case{36, false}}) {
    Played p(Fixture("little_wall_one_move.xml"), 3, "C1S3");
    board::RoomInfo* r = p.cell(0)->roomInfo.get();
    const Direction before = r->wallInfo->currentOpenDirection;
    p.h().Click("Room 0");
    p.h().Step(c.framesApart - 1);
    p.h().Click("Room 0");
    p.Settle();
    EXPECT_EQ(r->wallInfo->currentOpenDirection != before, c.swaps) << c.framesApart << " frames apart";
    EXPECT_EQ(game::Manager::Instance()->moveCount, c.swaps ? 1 : 0);
  }
  // Presses at an even 0.3 s pace: a double press, then the first is forgotten, so the
  // third press starts afresh and the fourth makes the second double press.
  Played p(Fixture("walk_two_moves.xml"));
  p.moves()->inputRoom = nullptr;
  int swaps = 0;
  for (int i = 0; i < 4; ++i) {
    p.h().Click("Room 0");
    if (p.h().LogContains("방이 움직이는 중이다.")) ++swaps;  // no little wall: the double press is refused
    p.h().ClearLog();
    p.h().Step(17);
  }
  EXPECT_EQ(swaps, 2);
}

TEST(BoardFox, NoInputFromTheFoxsEndUntilTheHeroineHasWalked) {
  Played p(Fixture("fox_two_moves.xml"));
  ASSERT_TRUE(p.run->session->Apply(*app::ParseMoveTokens("0R", nullptr)->begin()));
  // Wait for the meeting to begin, then try to slide.
  ASSERT_TRUE(p.h().RunUntil([&] { return p.moves()->foxMeeting; }, 120));
  p.h().ClearLog();
  p.moves()->Swiped(SwipeDirection::Down, p.cell(1));
  EXPECT_TRUE(p.h().LogContains("방이 움직이는 중이다."));
  p.Settle();
  EXPECT_FALSE(p.moves()->foxMeeting);
  EXPECT_EQ(p.heroineCell(), 4) << "she walked into the fox's room";
  auto* data = p.h().world().FindObjectOfType<board::IngameData>();
  EXPECT_FALSE(data->lockWall->activeSelf()) << "the lock opened";
  EXPECT_FALSE(data->foxRoom) << "the fox left";
}

TEST(BoardMaps, MissingOrRefusedMapsReturnToTheChapters) {
  for (const char* text : {"", "<Game column=\"2\" row=\"1\"><Score><Start3>1</Start3><Start2>1</Start2></Score></Game>"}) {
    std::string file = std::string(TISA_TEST_TMP) + "/bad_map.xml";
    std::string res;
    if (*text) {
      FILE* f = std::fopen(file.c_str(), "w");
      std::fputs(text, f);
      std::fclose(f);
      res = BoardResources({{"B1S4", file}}, "badmap");
    } else {
      res = BoardResources({{"B1S4", ""}}, "nomap");
    }
    BoardRun run(res);
    std::string error;
    EXPECT_FALSE(run.Open("B1S4", &error));
    EXPECT_NE(error.find(*text ? "no heroine" : "missing"), std::string::npos) << error;
    run.harness->Step(70);
    EXPECT_EQ(run.harness->world().activeSceneName(), "10.SelectBonus");
  }
}

TEST(BoardLinkPort, SpeedInputStateAndHintMarks) {
  Played p(Fixture("little_wall_one_move.xml"), 3, "C1S3");
  board::BoardLink link(p.h().world());
  link.SetSpeed(board::InteractionSpeed::Fastest);
  EXPECT_EQ(link.speed(), board::InteractionSpeed::Fastest);
  ASSERT_TRUE(link.stage());
  puzzle::RoomState s;
  ASSERT_TRUE(link.DescribeBoard(s));
  EXPECT_EQ(s, link.stage()->initial);
  EXPECT_TRUE(link.settled());
  EXPECT_EQ(link.HeroineCell(), 0);
  EXPECT_NE(link.LittleWallAt(0), nullptr);
  // A cell's drawn side is the step from one cell's centre to its neighbour's.
  ASSERT_GT(link.stage()->width, 1);
  EXPECT_NEAR(link.CellScreenSize(), std::abs(link.CellScreenCentre(1).x - link.CellScreenCentre(0).x), 1.0f);
  Vector2 c = link.CellScreenCentre(0);
  EXPECT_GT(c.x, 0);
  EXPECT_LT(c.x, 1920);
  ASSERT_NE(link.InterfaceParent(), nullptr);
  int counted = 0;
  link.OnCountedMove([&] { ++counted; }, nullptr);
  link.SetInputEnabled(false);
  EXPECT_FALSE(link.inputEnabled());
  p.h().Click("Room 0");
  p.h().Step(10);
  p.h().Click("Room 0");
  p.Settle();
  EXPECT_EQ(game::Manager::Instance()->moveCount, 0) << "no input while a pop-up is open";
  link.SetInputEnabled(true);
  p.h().Click("Room 0");
  p.h().Step(10);
  p.h().Click("Room 0");
  p.Settle();
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(p.run->session->outcome(), "cleared");
}

#include "board/board_scene.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "input/first_control_select.h"

namespace {
board::Room* p_cell0(BoardRun& run) { return run.harness->world().FindObjectOfType<board::IngameData>()->RoomAt(0); }
}  // namespace

TEST(BoardControlChoice, ShownOnTheFirstRunOnlyAndSetsTheScheme) {
  BoardRun run(BoardResources({{"C1S2", Fixture("walk_two_moves.xml")}}, "choice"));
  // The main menu the fixture starts in asks on its own first run; this board is the first.
  engine::PlayerPrefs::DeleteKey("isFirstPlay");
  ASSERT_TRUE(run.session->Open("C1S2", nullptr, true));
  run.harness->Step(2);
  auto* choice = run.harness->world().FindObjectOfType<board::FirstControlSelect>();
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->panel->IsVisible()) << "shown: isFirstPlay was absent";
  EXPECT_EQ(engine::PlayerPrefs::GetString("isFirstPlay"), "false");
  EXPECT_TRUE(choice->dragCheck->gameObject()->activeSelf()) << "drag is the scheme in force";
  ASSERT_TRUE(run.harness->Click("Btn_control.click"));
  EXPECT_EQ(game::Manager::Instance()->testInput, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Control"), 2);
  EXPECT_TRUE(choice->clickCheck->gameObject()->activeSelf());
  EXPECT_FALSE(choice->dragCheck->gameObject()->activeSelf());
  // Closing the first-run choice gives this board's cells the chosen scheme at once.
  ASSERT_TRUE(run.harness->Click("Btn_control.confirm"));
  run.harness->Step(2);
  EXPECT_NE(p_cell0(run)->gameObject()->GetComponent<board::ClickInputCheck>(), nullptr);
  EXPECT_EQ(p_cell0(run)->gameObject()->GetComponent<board::InputCheck>(), nullptr);
  // The next board: the choice is not offered again, and the new scheme is on the cells.
  ASSERT_TRUE(run.session->Open("C1S2", nullptr, true));
  run.harness->Step(2);
  auto* again = run.harness->world().FindObjectOfType<board::FirstControlSelect>();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->panel->IsVisible());
  EXPECT_NE(run.harness->world().FindObjectOfType<board::ClickInputCheck>(), nullptr);
}

#include "board/sprite_data_base.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {
std::string WriteMap(const std::string& name, const std::string& body) {
  std::string file = std::string(TISA_TEST_TMP) + "/" + name + ".xml";
  FILE* f = std::fopen(file.c_str(), "w");
  std::fputs(body.c_str(), f);
  std::fclose(f);
  return file;
}
std::string PictureOf(const engine::Ref<engine::GameObject>& o) {
  auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite ? r->sprite->name() : "";
}
float Turn(const engine::Ref<engine::GameObject>& o) { return o->transform()->localEulerAngles().z; }
}  // namespace

TEST(BoardBuild, EdgesPicturesTurnsLockTrailAndBackgrounds) {
  const std::string map = WriteMap("build6x3", R"(<Game column="6" row="3">
    <Map index="0"><direction>2</direction><direction>3</direction><character>1</character></Map>
    <Map index="1"><direction>1</direction><direction>4</direction></Map>
    <Map index="2"><direction>2</direction><direction>4</direction></Map>
    <Map index="3"><direction>3</direction><sticked/></Map>
    <Map index="4"><direction>4</direction><oneway>1</oneway></Map>
    <Map index="5"><direction>4</direction><oneway>2</oneway></Map>
    <Map index="7"><X/></Map>
    <Map index="9"><direction>4</direction><character>3</character></Map>
    <Map index="17"><direction>1</direction><goal/></Map>
    <Score><Start3>1</Start3><Start2>1</Start2></Score></Game>)");
  Played p(map, 3, "C1S5");
  // Border flags of a 6 x 3 board, plus the sides facing the blocked cell 7.
  for (int c = 0; c < 18; ++c) {
    board::Room* r = p.cell(c);
    EXPECT_EQ(r->edgeUp, c < 6 || c == 13) << c;
    EXPECT_EQ(r->edgeDown, c >= 12 || c == 1) << c;
    EXPECT_EQ(r->edgeLeft, c % 6 == 0 || c == 8) << c;
    EXPECT_EQ(r->edgeRight, c % 6 == 5 || c == 6) << c;
    const bool corner = c == 0 || c == 5 || c == 12 || c == 17;
    EXPECT_EQ(r->edgeLine->activeSelf(), corner) << c;
  }
  EXPECT_FLOAT_EQ(Turn(p.cell(0)->edgeLine), 45);
  EXPECT_FLOAT_EQ(Turn(p.cell(5)->edgeLine), -45);
  EXPECT_FLOAT_EQ(Turn(p.cell(12)->edgeLine), 135);
  EXPECT_FLOAT_EQ(Turn(p.cell(17)->edgeLine), -135);
  // Two doorways: left + right is the straight picture turned +90, up + down unturned,
  // left + down the corner turned 180; the little wall points at the second doorway.
  EXPECT_EQ(PictureOf(p.cell(0)->wall), "up_down");
  EXPECT_FLOAT_EQ(Turn(p.cell(0)->wall), 90);
  EXPECT_EQ(p.cell(0)->roomInfo->littleWall->myDirection, Direction::Right);
  EXPECT_EQ(PictureOf(p.cell(1)->wall), "up_down");
  EXPECT_FLOAT_EQ(Turn(p.cell(1)->wall), 0);
  EXPECT_EQ(PictureOf(p.cell(2)->wall), "up_right_open");
  EXPECT_FLOAT_EQ(Turn(p.cell(2)->wall), 180);
  // A stuck room with one doorway shows the stuck wall turned like the wall it replaces.
  EXPECT_EQ(PictureOf(p.cell(3)->stickedWall), "sticked_wall");
  EXPECT_FLOAT_EQ(Turn(p.cell(3)->stickedWall), 90);
  EXPECT_EQ(p.cell(3)->roomInfo->type, board::RoomType::StickWall);
  // One-way markers: vertical turned +90, horizontal unturned.
  EXPECT_FLOAT_EQ(Turn(p.cell(4)->onewayMarker), 90);
  EXPECT_FLOAT_EQ(Turn(p.cell(5)->onewayMarker), 0);
  EXPECT_EQ(p.cell(4)->roomInfo->type, board::RoomType::OneWayY);
  // The blocked cell gave up its room; its picture stays.
  EXPECT_FALSE(p.cell(7)->roomInfo);
  EXPECT_TRUE(p.cell(7)->xWall->activeInHierarchy());
  // The talisman locks the goal: doorway Up closed and kept, the lock turned 180.
  board::RoomInfo* goal = p.cell(17)->roomInfo.get();
  EXPECT_EQ(goal->wallInfo->currentOpenDirection, Direction::None);
  EXPECT_EQ(goal->wallInfo->bufferDirection, Direction::Up);
  EXPECT_FLOAT_EQ(Turn(p.cell(17)->lockWall), 180);
  // The trail: five copies, alpha 0.70 down to 0.50.
  board::RoomInfo* r0 = p.cell(0)->roomInfo.get();
  ASSERT_EQ(r0->ghostPool.size(), 5u);
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(r0->ghostPool[size_t(i)]->GetComponent<engine::SpriteRenderer>()->color.a, 0.70f - 0.05f * float(i), 1e-5);
  // A lost star steps the background a -> b -> c, and no further.
  auto* builder = p.h().world().FindObjectOfType<board::MapBuilder>();
  auto bg = [&] { return PictureOf(builder->backGround); };
  EXPECT_EQ(bg(), "bg_c1_a");
  builder->ChangeBackground();
  EXPECT_EQ(bg(), "bg_c1_b");
  builder->ChangeBackground();
  builder->ChangeBackground();
  EXPECT_EQ(bg(), "bg_c1_c");
}
