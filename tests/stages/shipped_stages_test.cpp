// Every shipped stage, proved: it reads with the game's reader, the solver
// proves it, the recorded solution in tools/stage-gen/solutions.tsv is a
// shortest one and replays through apply() to a clear with no move whose turn
// rests on timing, the thresholds keep three stars for it, and the stage keeps
// its chapter's shape (pieces, size, weather, least length, lessons, a proved
// tempting wrong first move from chapter 3 on). Then the rules over the set.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analysis.h"
#include "curve.h"
#include "report.h"

namespace {

using namespace stagegen;

const std::string kDir = std::string(TISA_RESOURCE_DIR) + "/XML";

const std::map<std::string, std::vector<std::string>>& recorded() {
  static const auto table = [] {
    bool ok = false;
    std::string text = read_file(std::string(TISA_SOURCE_DIR) + "/tools/stage-gen/solutions.tsv", ok);
    std::string error;
    auto t = parse_solutions(text, error);
    EXPECT_TRUE(ok) << "solutions.tsv is missing";
    EXPECT_EQ(error, "");
    return t;
  }();
  return table;
}

std::vector<std::string> codes() {
  std::vector<std::string> out;
  for (const Slot& s : shipped_curve()) out.push_back(s.code);
  return out;
}

class ShippedStage : public ::testing::TestWithParam<std::string> {};

const std::map<std::string, std::string>& traps() {
  static const auto table = [] {
    bool ok = false;
    std::string text = read_file(std::string(TISA_SOURCE_DIR) + "/tools/stage-gen/traps.tsv", ok);
    EXPECT_TRUE(ok) << "traps.tsv is missing";
    return parse_traps(text);
  }();
  return table;
}

TEST_P(ShippedStage, IsProvedAndKeepsTheRulesOfItsChapter) {
  const Slot* slot = find_slot(GetParam());
  ASSERT_NE(slot, nullptr);
  EvalOptions o;
  o.max_states = 2'000'000;
  o.first_moves = false;
  StageInfo s = study_stage(*slot, kDir, o);
  ASSERT_EQ(s.error, "");
  auto it = recorded().find(slot->code);
  ASSERT_NE(it, recorded().end()) << "no recorded solution";
  for (const std::string& p : check_stage(s, &it->second, /*check_traps=*/false)) ADD_FAILURE() << p;
  // From chapter 3 on: the recorded wrong first move is proved a trap.
  if (!slot->wants_trap()) return;
  auto trap = traps().find(slot->code);
  ASSERT_NE(trap, traps().end()) << "traps.tsv does not list this stage";
  ASSERT_NE(trap->second, "-") << "no tempting wrong first move is recorded (traps.tsv)";
  EXPECT_EQ(prove_trap(*s.room_stage, trap->second, s.eval.length, 3'000'000), Reach::Beyond)
      << trap->second << " is not proved to cost three moves or the way";
}

INSTANTIATE_TEST_SUITE_P(All, ShippedStage, ::testing::ValuesIn(codes()),
                         [](const auto& info) { return info.param; });

TEST(ShippedSet, HasEveryStageOnceWithNoMirrorTwinsRisingLengthsAndGrowingBlockBoards) {
  ASSERT_EQ(shipped_curve().size(), 145u);
  std::vector<StageInfo> set;
  for (const Slot& slot : shipped_curve()) {
    StageInfo s;
    s.slot = slot;
    bool ok = false;
    std::string text = read_file(kDir + "/" + slot.code + ".xml", ok);
    ASSERT_TRUE(ok) << slot.code << " is missing";
    std::string error;
    ASSERT_TRUE(s.blocks() ? from_xml(text, s.block, error) : from_xml(text, s.room, error)) << error;
    auto it = recorded().find(slot.code);
    ASSERT_NE(it, recorded().end()) << slot.code;
    s.eval.status = tisa::puzzle::SolveStatus::Solvable;  // proved one by one above
    s.eval.length = static_cast<int>(it->second.size());
    set.push_back(std::move(s));
  }
  EXPECT_EQ(recorded().size(), 145u);
  for (const std::string& p : check_set_rules(set)) ADD_FAILURE() << p;
}

}  // namespace
