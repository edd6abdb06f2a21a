// The stage generator's own behaviour: it refuses what the game's reader
// refuses, with the reader's message; its move tokens mean what the headless
// board's --moves tokens mean; mirror twins share a key; the curve names every
// stage once and keeps the room boards within 7 x 5.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "analysis.h"
#include "curve.h"
#include "generate.h"
#include "hunt.h"
#include "puzzle/block_stage_reader.h"
#include "puzzle/room_rules.h"
#include "puzzle/room_stage_reader.h"
#include "report.h"

namespace {

using namespace stagegen;
using namespace tisa::puzzle;

const char* kGood = R"(<Game column="3" row="2">
  <Map index="1"><direction>3</direction><goal/></Map>
  <Map index="3"><direction>3</direction></Map>
  <Map index="4"><direction>2</direction><character>1</character></Map>
  <Map index="5"><direction>1</direction></Map>
  <Score><Start3>4</Start3><Start2>3</Start2></Score>
</Game>)";

TEST(StageGen, RefusesWhatTheReaderRefusesWithTheReadersMessage) {
  struct Case {
    const char* text;
    bool blocks;
  } cases[] = {
      {"<Game column=\"3\" row=\"2\"><Score><Start3>1</Start3><Start2>1</Start2></Score></Game>", false},
      {"<Game column=\"3\" row=\"2\"><Map index=\"9\"><direction>1</direction><character>1</character></Map>"
       "<Score><Start3>1</Start3><Start2>1</Start2></Score></Game>", false},
      {"<Game column=\"3\" row=\"2\"><Map index=\"0\"><direction>1</direction><character>1</character></Map></Game>", false},
      {"<Game column=\"3\" row=\"2\"><Map index=\"0\"><character>1</character></Map>"
       "<Score><Start3>1</Start3><Start2>1</Start2></Score></Game>", false},
      {"<Game column=\"4\" row=\"4\"><Map index=\"0\"><direction>3</direction><character/></Map>"
       "<Map index=\"1\"><horizontal>5</horizontal></Map><Map index=\"3\"><direction>2</direction><goal/></Map></Game>", true},
      {"<Game column=\"4\" row=\"4\"><Map index=\"0\"><direction>3</direction><character/></Map></Game>", true},
      {"<Game", false},
  };
  namespace fs = std::filesystem;
  fs::path dir = fs::path(TISA_TEST_TMP) / "stage_gen_refusals";
  fs::create_directories(dir);
  for (const Case& c : cases) {
    std::string expected = c.blocks ? read_block_stage(c.text, "XML/D1S1").error
                                    : read_room_stage(c.text, "XML/C1S1").error;
    ASSERT_FALSE(expected.empty()) << c.text;
    // When a candidate is written.
    EXPECT_EQ(reader_problem(c.text, c.blocks ? "XML/D1S1" : "XML/C1S1", c.blocks), expected);
    // When a shipped file is checked.
    const char* code = c.blocks ? "D1S1" : "C1S1";
    std::ofstream(dir / (std::string(code) + ".xml")) << c.text;
    StageInfo s = study_stage(*find_slot(code), dir.string(), EvalOptions{});
    EXPECT_EQ(s.error, expected);
    auto problems = check_stage(s, nullptr, false);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], std::string(code) + ": " + expected);
  }
  EXPECT_EQ(reader_problem(kGood, "XML/C1S1", false), "");
}

TEST(StageGen, TokensNameTheCellBeforeTheMoveAndTheDirection) {
  struct Case {
    const char* token;
    RoomMove move;
  } cases[] = {
      {"7R", RoomMove::push(7, Direction::Right)}, {"0L", RoomMove::push(0, Direction::Left)},
      {"12U", RoomMove::push(12, Direction::Up)},  {"34D", RoomMove::push(34, Direction::Down)},
      {"4T", RoomMove::double_press(4)},
  };
  for (const Case& c : cases) {
    RoomMove m;
    ASSERT_TRUE(parse_room_token(c.token, m)) << c.token;
    EXPECT_EQ(m, c.move) << c.token;
    EXPECT_EQ(room_token(c.move), c.token);
  }
  for (const char* bad : {"", "R", "7", "7X", "-1R", "7r", "a7R"}) {
    RoomMove m;
    EXPECT_FALSE(parse_room_token(bad, m)) << bad;
  }
  BlockMove b;
  EXPECT_TRUE(parse_block_token("9D", b));
  EXPECT_EQ(b.cell, 9);
  EXPECT_EQ(b.dir, Direction::Down);
  EXPECT_FALSE(parse_block_token("9T", b));

  // On a board: 3U slides the room in cell 3 up into the empty cell 0; 4U is
  // refused, as cell 1 above the heroine's room holds the goal room.
  auto stage = read_room_stage(kGood, "XML/C1S1");
  ASSERT_TRUE(stage.ok()) << stage.error;
  Replay r = replay_rooms(*stage.value, {"3U"});
  EXPECT_EQ(r.moves, 1);
  EXPECT_FALSE(r.refused);
  r = replay_rooms(*stage.value, {"4U"});
  EXPECT_TRUE(r.refused);
  // The generator's own solution of it replays to a clear in its length.
  Evaluation e = evaluate_rooms(*stage.value, EvalOptions{});
  ASSERT_TRUE(e.solvable());
  r = replay_rooms(*stage.value, e.tokens);
  EXPECT_TRUE(r.cleared);
  EXPECT_EQ(r.moves, e.length);
}

TEST(StageGen, MirroredBoardsShareAKeyAndOthersDoNot) {
  RoomDesign d;
  std::string error;
  ASSERT_TRUE(from_xml(kGood, d, error)) << error;
  RoomDesign flipped = d;  // left-right: column x -> 2 - x, doorways 2 <-> 3
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      RoomCell c = d.at(y * 3 + x);
      if (c.door == 2 || c.door == 3) c.door = 5 - c.door;
      flipped.at(y * 3 + (2 - x)) = c;
    }
  EXPECT_EQ(mirror_key(d), mirror_key(flipped));
  RoomDesign turned = d;
  turned.at(3).door = 1;
  EXPECT_NE(mirror_key(d), mirror_key(turned));
  // Thresholds and weather are not part of the board.
  RoomDesign rainy = d;
  rainy.weather = "rain";
  rainy.start3 = 9;
  EXPECT_EQ(mirror_key(d), mirror_key(rainy));
}

TEST(StageGen, CurveNamesEveryStageOnceAndRoomBoardsFitTheScreen) {
  std::set<std::string> codes;
  for (const Slot& s : shipped_curve()) {
    EXPECT_TRUE(codes.insert(s.code).second) << s.code << " twice";
    if (s.board == Board::Rooms) {
      EXPECT_LE(s.width, 7) << s.code;
      EXPECT_LE(s.height, 5) << s.code;
      EXPECT_GE(s.width, 2) << s.code;
      EXPECT_GE(s.height, 2) << s.code;
    }
    EXPECT_GE(s.target, s.min_length) << s.code;
  }
  std::vector<std::string> want;
  for (int c = 1; c <= 9; ++c)
    for (int st = 1; st <= 9; ++st) want.push_back("C" + std::to_string(c) + "S" + std::to_string(st));
  want.push_back("C9S0");
  for (int c = 1; c <= 3; ++c)
    for (int st = 1; st <= 9; ++st) want.push_back("B" + std::to_string(c) + "S" + std::to_string(st));
  for (int c = 1; c <= 4; ++c)
    for (int st = 1; st <= 9; ++st) want.push_back("D" + std::to_string(c) + "S" + std::to_string(st));
  EXPECT_EQ(codes, std::set<std::string>(want.begin(), want.end()));
  EXPECT_THROW(parse_slot("C1S1 3x2 h1 Q2"), std::runtime_error);
  EXPECT_THROW(parse_slot("D1S1 4x4 B1"), std::runtime_error);
  EXPECT_THROW(parse_slot("C1S1 3by2"), std::runtime_error);
}

TEST(StageGen, MadeStagesAreTheSameForTheSameSeedAndReadBack) {
  const Slot* slot = find_slot("C1S2");
  ASSERT_NE(slot, nullptr);
  GenOptions o;
  o.seed = 7;
  Made a = make_slot(*slot, o), b = make_slot(*slot, o);
  ASSERT_TRUE(a.eval.solvable());
  EXPECT_EQ(stage_file_text(a), stage_file_text(b));
  EXPECT_EQ(reader_problem(stage_file_text(a), "XML/C1S2", false), "");
  EXPECT_EQ(shape_problem(a.room, slot), "");
}

// The hunt starts from a shipped stage: a proved tempting trap outweighs
// everything else in its score, the same seed gives the same stage, and what it
// hands back keeps the slot's shape, reads, keeps its length within one move,
// and carries a trap only when the tests' own search proves it.
TEST(StageGen, HuntPutsAProvedTemptingTrapFirstAndIsTheSameForTheSameSeed) {
  const Slot* slot = find_slot("C3S1");
  ASSERT_NE(slot, nullptr);
  bool ok = false;
  std::string text = read_file(std::string(TISA_SOURCE_DIR) + "/resources/XML/C3S1.xml", ok);
  ASSERT_TRUE(ok);
  Made start;
  ASSERT_TRUE(load_made(*slot, text, start));
  ASSERT_GT(start.eval.tempting_traps(), 0);
  Made without = start;
  for (FirstMove& f : without.eval.first)
    if (f.reach == Reach::Beyond) {
      f.reach = Reach::Within;
      f.total = without.eval.length + 2;
    }
  EXPECT_GT(hunt_score(start, start.eval.length), hunt_score(without, start.eval.length) + 200);
  Made shorter = start;
  shorter.eval.length = start.eval.length - 2;
  EXPECT_LT(hunt_score(shorter, start.eval.length), hunt_score(without, start.eval.length));

  HuntOptions o;
  o.seed = 5;
  o.climbs = 2;
  o.steps = 40;
  Hunted a = hunt_slot(*slot, start, o), b = hunt_slot(*slot, start, o);
  EXPECT_EQ(stage_file_text(a.made), stage_file_text(b.made));
  EXPECT_EQ(a.trap, b.trap);
  std::string made = stage_file_text(a.made);
  EXPECT_EQ(reader_problem(made, "XML/C3S1", false), "");
  EXPECT_EQ(shape_problem(a.made.room, slot), "");
  EXPECT_GE(a.made.eval.length, start.eval.length - 1);
  ASSERT_FALSE(a.trap.empty());  // the start has one, and the hunt never gives it away for nothing
  auto read = read_room_stage(made, "XML/C3S1");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(prove_trap(*read.value, a.trap, a.made.eval.length, 3'000'000), Reach::Beyond);
}

}  // namespace
