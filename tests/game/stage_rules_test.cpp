// Stage codes, the next-stage table of a won stage, counting moves into stars, and what a
// won stage records in the progress.

#include <gtest/gtest.h>

#include "game/clear_outcome.h"
#include "game/resource_name.h"
#include "game/stage_code.h"
#include "game/stage_counters.h"
#include "game/stage_result.h"
#include "test_support.h"

namespace tisa::game {
namespace {

// A code is exactly four characters: a letter, a digit, S, a digit. Parsing checks the form only,
// so C9S0 and X2S5 pass even though later steps give them no next stage. The case with an embedded
// zero byte has the right length and fails on its last character.
TEST(StageCode, ParsesWellFormedCodesAndRefusesTheRest) {
  struct Case {
    std::string code;
    bool ok;
    StageCode parts;
  };
  const Case cases[] = {
      {"C1S1", true, {'C', 1, 1}}, {"C9S9", true, {'C', 9, 9}}, {"B3S4", true, {'B', 3, 4}},
      {"D4S9", true, {'D', 4, 9}}, {"C9S0", true, {'C', 9, 0}}, {"X2S5", true, {'X', 2, 5}},
      {"", false, {}},            {"C", false, {}},            {"C1S", false, {}},
      {"C1X1", false, {}},        {"1CS1", false, {}},         {"C1S1x", false, {}},
      {"CAS1", false, {}},        {"C1SA", false, {}},         {std::string("C1S\0", 4), false, {}},
  };
  for (const auto& c : cases) {
    auto parsed = ParseStageCode(c.code);
    EXPECT_EQ(parsed.has_value(), c.ok) << c.code;
    // EXPECT does not stop the test after a mismatch, so this guard keeps an empty optional from
    // being dereferenced.
    if (parsed && c.ok) {
      EXPECT_EQ(*parsed, c.parts) << c.code;
    }
  }
}

// Chapters are nine stages long, so the index is (chapter - 1) * 9 + stage: D2S3 gives 9 + 3 = 12
// and C9S9 gives 72 + 9 = 81. The letter does not enter into it.
TEST(StageCode, ProgressIndexAndFormatting) {
  EXPECT_EQ(ProgressIndex({'C', 1, 1}), 1);
  EXPECT_EQ(ProgressIndex({'C', 9, 9}), 81);
  EXPECT_EQ(ProgressIndex({'D', 2, 3}), 12);
  EXPECT_EQ(FormatStageCode('C', 4, 1), "C4S1");
  EXPECT_EQ(FormatStageCode(StageCode{'B', 3, 9}), "B3S9");
}

TEST(StageCode, RefusalIsLogged) {
  test::LogCapture log;
  EXPECT_FALSE(ParseStageCodeOrLog("C1", "LoadGame"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("LoadGame"), std::string::npos);
  EXPECT_NE(log.lines[0].find("\"C1\""), std::string::npos);
  EXPECT_TRUE(ParseStageCodeOrLog("C1S1", "LoadGame"));
  // Still one line, so a code that parses adds nothing to the log.
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(ClearOutcome, NextCodeTable) {
  struct Case {
    StageCode cleared;
    ClearStep step;
    std::string next;
    ProgressField field;
    bool isEnd;
  };
  using F = ProgressField;
  // Stage 9 rolls over to stage 1 of the next chapter, except in the last chapter of each kind,
  // where C9S9, B3S9 and D4S9 give themselves. isEnd is set by clearing C8S9 or C9S9. D codes have
  // a next stage but no string field to store it in, hence None.
  const Case cases[] = {
      {{'C', 3, 4}, ClearStep::Advance, "C3S5", F::ClearStage, false},
      {{'C', 3, 9}, ClearStep::Advance, "C4S1", F::ClearStage, false},
      {{'C', 7, 9}, ClearStep::Advance, "C8S1", F::ClearStage, false},
      {{'C', 8, 9}, ClearStep::Advance, "C9S1", F::ClearStage, true},
      {{'C', 9, 9}, ClearStep::Advance, "C9S9", F::ClearStage, true},
      {{'C', 9, 8}, ClearStep::Advance, "C9S9", F::ClearStage, false},
      {{'C', 4, 0}, ClearStep::Advance, "C4S1", F::ClearStage, false},
      {{'C', 9, 0}, ClearStep::EndWithoutSave, "", F::None, false},
      {{'B', 1, 3}, ClearStep::Advance, "B1S4", F::ClearBonus, false},
      {{'B', 1, 9}, ClearStep::Advance, "B2S1", F::ClearBonus, false},
      {{'B', 3, 9}, ClearStep::Advance, "B3S9", F::ClearBonus, false},
      {{'D', 1, 1}, ClearStep::Advance, "D1S2", F::None, false},
      {{'D', 2, 9}, ClearStep::Advance, "D3S1", F::None, false},
      {{'D', 4, 9}, ClearStep::Advance, "D4S9", F::None, false},
      {{'X', 1, 1}, ClearStep::Unchanged, "", F::None, false},
  };
  for (const auto& c : cases) {
    ClearOutcome outcome = ComputeClearOutcome(c.cleared);
    std::string label = FormatStageCode(c.cleared);
    EXPECT_EQ(outcome.step, c.step) << label;
    EXPECT_EQ(outcome.next, c.next) << label;
    EXPECT_EQ(outcome.field, c.field) << label;
    EXPECT_EQ(outcome.setsIsEnd, c.isEnd) << label;
  }
}

TEST(ClearOutcome, ProgressFieldsOnlyMoveForward) {
  struct Case {
    std::string cleared;
    std::string savedBefore;
    std::string savedAfter;
  };
  // The code compared with the saved one is the next stage, not the cleared one. Clearing C1S3
  // gives C1S4, index 4, which is behind C4S2 at index 29, so the field stays. Clearing C4S2 gives
  // C4S3, index 30, which replaces it.
  const Case cases[] = {
      {"C1S3", "C4S2", "C4S2"},  // replaying an earlier stage
      {"C4S1", "C4S2", "C4S2"},  // the stage just before the saved one writes it again
      {"C4S2", "C4S2", "C4S3"},
      {"C8S9", "C1S1", "C9S1"},
      {"B1S9", "B1S1", "B2S1"},
      {"C2S2", "junk", "C2S3"},  // a damaged field does not hold the player back
  };
  for (const auto& c : cases) {
    test::LogCapture log;
    UserData data = UserData::NewRecord();
    // The letter decides which field is seeded and checked, since bonus stages keep their progress
    // in clearBonus and the others here in clearStage.
    bool bonus = c.cleared[0] == 'B';
    (bonus ? data.clearBonus : data.clearStage) = c.savedBefore;
    ApplyClearOutcome(data, ComputeClearOutcome(*ParseStageCode(c.cleared)));
    EXPECT_EQ(bonus ? data.clearBonus : data.clearStage, c.savedAfter) << c.cleared;
  }
  // Uses a fresh record because the loop above checks only the code fields, not the flag.
  UserData data = UserData::NewRecord();
  ApplyClearOutcome(data, ComputeClearOutcome({'C', 8, 9}));
  EXPECT_TRUE(data.isEnd);
}

TEST(StageCounters, StarsDropOnTheThresholdMoves) {
  StageCounters counters;
  // ApplyScore has to supply the starting countdown, because ResetForStageStart restores just the
  // stars and the move count.
  ApplyScore(counters, /*start2=*/3, /*start3=*/5);
  ResetForStageStart(counters);
  struct Step {
    int uiCount;
    int stars;
    bool lost;
  };
  // The countdown starts at 5 and reaches 0 on move 5. That costs a star and reloads it with 3, so
  // the row shows 3 and not 0. Three moves later, on move 8, it reaches 0 again and the second
  // star goes. With no threshold left it runs on below zero and the last star stays.
  const Step expected[] = {{4, 3, false}, {3, 3, false}, {2, 3, false}, {1, 3, false},
                           {3, 2, true},  {2, 2, false}, {1, 2, false}, {0, 1, true},
                           {-1, 1, false}, {-2, 1, false}};
  int move = 0;
  for (const auto& step : expected) {
    ++move;
    bool lost = CountMove(counters);
    EXPECT_EQ(counters.moveCount, move);
    EXPECT_EQ(counters.uiCount, step.uiCount) << "move " << move;
    EXPECT_EQ(counters.starCount, step.stars) << "move " << move;
    EXPECT_EQ(lost, step.lost) << "move " << move;
  }
}

TEST(StageCounters, NoSecondThresholdLosesOnlyOneStar) {
  StageCounters counters;
  // A start2 of 0 means there is no second threshold. The star is lost on move 4, and the 16 moves
  // after it cost nothing.
  ApplyScore(counters, /*start2=*/0, /*start3=*/4);
  ResetForStageStart(counters);
  int lost = 0;
  for (int i = 0; i < 20; ++i) lost += CountMove(counters) ? 1 : 0;
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(counters.starCount, 2);
}

TEST(StageCounters, StageStartResetsMovesAndStarsOnly) {
  StageCounters counters{5, 3, -2, 1, 9};
  ResetForStageStart(counters);
  // Only the last two values change: the stars go from 1 back to 3 and the moves from 9 to 0. The
  // countdown of -2 is left as it was.
  EXPECT_EQ(counters, (StageCounters{5, 3, -2, 3, 0}));
}

TEST(StageResult, StarsOnlyGoUp) {
  UserData data = UserData::NewRecord();
  // Each pair is the stars just earned and the stars expected on record afterwards. A worse replay
  // still returns true: the result was handled, the better count simply stays.
  const std::pair<int, int> clears[] = {{2, 2}, {1, 2}, {3, 3}, {0, 3}};
  for (auto [stars, kept] : clears) {
    EXPECT_TRUE(RecordStageResult(data, "C1S1", stars));
    EXPECT_EQ(data.chapterList[0].stageList[0].starCount, kept);
  }
  EXPECT_TRUE(RecordStageResult(data, "B2S3", 2));
  // Codes count from 1 and the lists from 0, so B2S3 is stored at chapter 1, stage 2.
  EXPECT_EQ(data.bonusChapterList[1].stageList[2].starCount, 2);
}

TEST(StageResult, BlockSlideProgressOnlyGoesForward) {
  UserData data = UserData::NewRecord();
  EXPECT_TRUE(RecordStageResult(data, "D1S1", 3));
  // The field holds the progress index of the next stage: D1S1 has index 1 and stores 2, D1S9 has
  // index 9 and stores 10. Replaying D1S1 would store 2 again, so the larger value is kept.
  EXPECT_EQ(data.currentDLCStage, 2);
  EXPECT_TRUE(RecordStageResult(data, "D1S9", 3));
  EXPECT_EQ(data.currentDLCStage, 10);
  EXPECT_TRUE(RecordStageResult(data, "D1S1", 3));
  EXPECT_EQ(data.currentDLCStage, 10);
  // D stages have no star record, so the three stars passed above must not end up in the chapter
  // list.
  EXPECT_EQ(data.chapterList, UserData::NewRecord().chapterList);
}

TEST(StageResult, AbandonsWithoutAStarRecordOrWithAMalformedCode) {
  test::LogCapture log;
  UserData data = UserData::NewRecord();
  // The first three codes parse but point outside the lists: stage 0, chapter 0, and a fourth
  // bonus chapter. The last two do not parse at all.
  for (const char* code : {"C9S0", "C0S1", "B4S1", "C1", ""}) {
    EXPECT_FALSE(RecordStageResult(data, code, 3)) << code;
  }
  // A refused result must leave the whole record untouched, and each refusal logs exactly one
  // line.
  EXPECT_EQ(data, UserData::NewRecord());
  EXPECT_EQ(log.lines.size(), 5u);
}

TEST(ResourceName, OnlyLettersDigitsAndUnderscore) {
  for (const char* ok : {"C1S1", "prologue_2", "Gallery_C3", "a"}) {
    EXPECT_TRUE(IsSafeResourceName(ok)) << ok;
  }
  // Dots, slashes, backslashes and spaces are refused wherever they stand, so a name cannot leave
  // its folder or add an extension. The accented letter fails because only ASCII letters count.
  for (const char* bad : {"", "../C1S1", "C1S1/..", "/etc/passwd", "C1.S1", "a b", "C1S1\\x", "é"}) {
    EXPECT_FALSE(IsSafeResourceName(bad)) << bad;
  }
  test::LogCapture log;
  // The second argument names the caller and appears in the log line, which tells a reader of the
  // log which load was refused.
  EXPECT_FALSE(CheckResourceName("../x", "LoadSubtitleXml"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("LoadSubtitleXml"), std::string::npos);
}

}  // namespace
}  // namespace tisa::game
