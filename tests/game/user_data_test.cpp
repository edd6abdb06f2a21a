// The progress record: its first-run shape, star lookup by stage code, star totals and
// its JSON form.

#include <gtest/gtest.h>

#include <climits>

#include "game/user_data.h"
#include "game/user_data_json.h"
#include "test_support.h"

namespace tisa::game {
namespace {

TEST(UserData, NewRecordHasEveryStageAtNoStars) {
  UserData data = UserData::NewRecord();
  ASSERT_EQ(data.chapterList.size(), 9u);
  ASSERT_EQ(data.bonusChapterList.size(), 3u);
  // Both lists have the same type, so pointers to them let one loop check all 12 chapters without
  // copying.
  for (const auto* chapters : {&data.chapterList, &data.bonusChapterList}) {
    for (const auto& chapter : *chapters) {
      ASSERT_EQ(chapter.stageList.size(), 9u);
      for (const auto& stage : chapter.stageList) {
        EXPECT_EQ(stage.starCount, 0);
        EXPECT_FALSE(stage.isFirstPlay);
      }
    }
  }
  EXPECT_EQ(data.clearStage, "C1S1");
  EXPECT_EQ(data.clearBonus, "B1S1");
  EXPECT_FALSE(data.isEnd);
  EXPECT_EQ(data.currentDLCStage, 1);
  EXPECT_TRUE(data.HasFullShape());
}

TEST(UserData, FindStageAddressesChapterAndStageFromOne) {
  UserData data = test::VariedRecord();
  struct Case {
    StageCode code;
    const UserData::Chapter::Stage* expected;
  };
  // Codes count from one: C4S2 is chapterList[3].stageList[1]. The zero rows matter because
  // subtracting one from them would give an index of -1.
  const Case cases[] = {
      {{'C', 1, 1}, &data.chapterList[0].stageList[0]},
      {{'C', 9, 9}, &data.chapterList[8].stageList[8]},
      {{'C', 4, 2}, &data.chapterList[3].stageList[1]},
      {{'B', 3, 9}, &data.bonusChapterList[2].stageList[8]},
      {{'B', 4, 1}, nullptr},  // no fourth bonus chapter
      {{'C', 0, 1}, nullptr},
      {{'C', 1, 0}, nullptr},
      {{'D', 1, 1}, nullptr},  // block-slide stages have no star record
  };
  for (const auto& c : cases) {
    // This compares addresses, not star counts, so a wrong stage that happens to have the same
    // stars still fails.
    EXPECT_EQ(data.FindStage(c.code), c.expected) << FormatStageCode(c.code);
  }
  // The chapter exists here but has no stages, so the lookup must check the stage list's own size
  // as well as the number of chapters.
  UserData shortRecord;
  shortRecord.chapterList.push_back({});
  EXPECT_EQ(shortRecord.FindStage({'C', 1, 1}), nullptr);
}

TEST(UserData, AllStarCount) {
  UserData data = UserData::NewRecord();
  EXPECT_EQ(GetAllStarCount(data), 0);
  for (auto* chapters : {&data.chapterList, &data.bonusChapterList}) {
    for (auto& chapter : *chapters) {
      for (auto& stage : chapter.stageList) stage.starCount = 3;
    }
  }
  // Nine story and three bonus chapters with nine stages of three stars each: 12 * 9 * 3 = 324.
  EXPECT_EQ(GetAllStarCount(data), 324);
  // A hostile file cannot make the total overflow.
  data.chapterList[0].stageList[0].starCount = INT_MAX;
  data.chapterList[0].stageList[1].starCount = INT_MAX;
  // Two stages at INT_MAX already exceed an int, so the total must stop at the limit instead of
  // wrapping to a negative number.
  EXPECT_EQ(GetAllStarCount(data), INT_MAX);
}

TEST(UserData, PaddingAShortRecordKeepsItsStars) {
  UserData data;
  data.chapterList.push_back(UserData::Chapter{});
  data.chapterList[0].stageList.push_back({2, true});
  EXPECT_FALSE(data.HasFullShape());
  // The result tells whether anything was added, so the second call below returns false. Added
  // stages have no stars, which keeps the total at 2.
  EXPECT_TRUE(data.PadToFullShape());
  EXPECT_TRUE(data.HasFullShape());
  EXPECT_EQ(data.chapterList[0].stageList[0], (UserData::Chapter::Stage{2, true}));
  EXPECT_EQ(GetAllStarCount(data), 2);
  EXPECT_FALSE(data.PadToFullShape());
}

TEST(UserData, JsonHasOneKeyPerFieldAndStarsPerStage) {
  UserData data;
  // Only the star counts reach the JSON: the pairs {1, false} and {3, true} become [1, 3], and a
  // chapter without stages becomes [].
  data.chapterList = {UserData::Chapter{{{1, false}, {3, true}}}, UserData::Chapter{}};
  data.clearStage = "C\"1\\";
  data.isEnd = true;
  data.currentDLCStage = -4;
  EXPECT_EQ(UserDataToJson(data),
            "{\n"
            "  \"chapterList\": [[1, 3], []],\n"
            "  \"clearStage\": \"C\\\"1\\\\\",\n"
            "  \"bonusChapterList\": [],\n"
            "  \"clearBonus\": \"B1S1\",\n"
            "  \"isEnd\": true,\n"
            "  \"currentDLCStage\": -4\n"
            "}\n");
}

}  // namespace
}  // namespace tisa::game
