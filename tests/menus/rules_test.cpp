#include <gtest/gtest.h>

#include "menus/lobby_rules.h"

using namespace tisa::menus;
using tisa::game::UserData;

namespace {
UserData Record(const char* clearStage = "C1S1", const char* clearBonus = "B1S1", int dlc = 1, bool isEnd = false) {
  UserData d = UserData::NewRecord();
  d.clearStage = clearStage;
  d.clearBonus = clearBonus;
  d.currentDLCStage = dlc;
  d.isEnd = isEnd;
  return d;
}
}  // namespace

TEST(LobbyRules, StoryChaptersStagesAndTheScroll) {
  struct Case {
    const char* clearStage;
    int openChapters;
    int stagesInChapter[4];  // chapters 1-4 (index 0-3)
    int endPage, steps;
  } cases[] = {
      {"C1S1", 1, {1, 0, 0, 0}, 0, 10},
      {"C1S2", 1, {2, 0, 0, 0}, 1, 9},
      {"C3S4", 3, {9, 9, 4, 0}, 3, 7},
      {"C9S9", 9, {9, 9, 9, 9}, 9, 1},
  };
  for (const Case& c : cases) {
    UserData d = Record(c.clearStage);
    EXPECT_EQ(OpenStoryChapters(d), c.openChapters) << c.clearStage;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(OpenStoryStages(d, i), c.stagesInChapter[i]) << c.clearStage << " chapter " << i + 1;
    ScrollPlan plan = PlanScroll(SelectKind::Story, d);
    EXPECT_EQ(plan.startPage, 10);
    EXPECT_FALSE(plan.forward);
    EXPECT_EQ(plan.steps, c.steps) << c.clearStage;
    EXPECT_EQ(plan.endPage(), c.endPage) << c.clearStage;
  }
}

TEST(LobbyRules, BonusChaptersOpenByStarsAndStagesByTheStageBefore) {
  EXPECT_TRUE(BonusChapterOpen(118, 0));
  EXPECT_FALSE(BonusChapterOpen(118, 1));
  EXPECT_TRUE(BonusChapterOpen(119, 1));
  EXPECT_FALSE(BonusChapterOpen(168, 2));
  EXPECT_TRUE(BonusChapterOpen(169, 2));
  EXPECT_FALSE(BonusChapterOpen(500, 3)) << "there are three bonus chapters";
  EXPECT_EQ(BonusNeedText(118, 0), "118 / 69");
  EXPECT_EQ(BonusNeedText(118, 1), "118 / 119");
  EXPECT_EQ(BonusNeedText(118, 2), "118 / 169");

  // B1S4 reached (B1S1-B1S3 won) with 119 stars: chapter 2 opens only its first stage.
  UserData d = Record("C9S9", "B1S4");
  for (int s = 0; s < 3; ++s) d.bonusChapterList[0].stageList[size_t(s)].starCount = 2;
  EXPECT_EQ(OpenBonusStages(d, 0), 4);
  EXPECT_EQ(OpenBonusStages(d, 1), 1);
  // After B2S1, chapter 1 still shows its own progress, not all nine.
  d.clearBonus = "B2S2";
  d.bonusChapterList[1].stageList[0].starCount = 1;
  EXPECT_EQ(OpenBonusStages(d, 0), 4);
  EXPECT_EQ(OpenBonusStages(d, 1), 2);
  // The select lands on the page of the chapter being played.
  struct Land {
    const char* clearBonus;
    int page;
  } lands[] = {{"B1S1", 1}, {"B1S2", 1}, {"B1S9", 1}, {"B2S1", 2}, {"B3S5", 3}};
  for (const Land& l : lands) {
    ScrollPlan plan = PlanScroll(SelectKind::Bonus, Record("C1S1", l.clearBonus));
    EXPECT_EQ(plan.endPage(), l.page) << l.clearBonus;
  }
}

TEST(LobbyRules, BlockSlideProgressIsKeptToTheChaptersAndStagesThatExist) {
  struct Case {
    int dlc;
    int chapters, stages, counter, clearChapter, steps;
  } cases[] = {
      {1, 1, 1, 0, 3, 4},    // fresh: the cover page (last) first
      {2, 1, 2, 1, 3, 3},
      {10, 2, 10, 9, 2, 2},
      {36, 4, 36, 35, 0, 0},
      {37, 4, 36, 36, 0, 0},  // after D4S9
      {0, 1, 1, 0, 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenBlockChapters(c.dlc), c.chapters) << c.dlc;
    EXPECT_EQ(OpenBlockStages(c.dlc), c.stages) << c.dlc;
    EXPECT_EQ(BlockCounter(c.dlc), c.counter) << c.dlc;
    EXPECT_EQ(BlockClearChapter(c.dlc), c.clearChapter) << c.dlc;
    ScrollPlan plan = PlanScroll(SelectKind::Block, Record("C1S1", "B1S1", c.dlc));
    EXPECT_TRUE(plan.forward);
    EXPECT_EQ(plan.steps, c.steps) << c.dlc;
  }
}

TEST(LobbyRules, EpilogueAndExtraStageWaitForTheLastStageWon) {
  struct Case {
    const char* clearStage;
    bool isEnd;
    int c9s9Stars, total;
    bool epilogue, extra;
  } cases[] = {
      {"C9S9", false, 3, 324, false, false},  // isEnd false
      {"C9S9", true, 0, 324, false, false},   // C9S8 won, C9S9 not yet played
      {"C9S9", true, 1, 299, true, false},
      {"C9S9", true, 2, 300, true, true},
      {"C9S8", true, 2, 300, false, false},
  };
  for (const Case& c : cases) {
    UserData d = Record(c.clearStage, "B1S1", 1, c.isEnd);
    d.chapterList[8].stageList[8].starCount = c.c9s9Stars;
    EXPECT_EQ(EpilogueOpen(d), c.epilogue) << c.clearStage << " " << c.isEnd << " " << c.c9s9Stars;
    EXPECT_EQ(ExtraStageOpen(d, c.total), c.extra) << c.total;
  }
}

TEST(LobbyRules, GalleryEntries) {
  UserData d = Record("C2S3", "B1S1", 2);
  struct Case {
    const char* entry;
    std::optional<bool> open;
  } cases[] = {
      {"C2S3,start", true}, {"C2S4,start", false}, {"C2S3,end", false},  // reached, not won
      {"C1S9,end", false},                                                // no stars recorded yet
      {"D1S2,start", true}, {"D1S3,start", false}, {"D1S1,end", true}, {"D1S2,end", false},
      {"B1S1,start", true}, {"X1S1,start", std::nullopt}, {"C2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StoryEntryOpen(c.entry, d), c.open) << c.entry;
  d.chapterList[0].stageList[8].starCount = 1;
  EXPECT_EQ(StoryEntryOpen("C1S9,end", d), true);

  EXPECT_EQ(IllustOpen(100, "C1S1", d, 100), true);
  EXPECT_EQ(IllustOpen(100, "C1S1", d, 99), false);
  EXPECT_EQ(IllustOpen(-1, "C1S1", d, 300), std::nullopt);
  EXPECT_EQ(IllustOpen(0, "C2S3", d, 0), true);
  EXPECT_EQ(IllustOpen(0, "C2S4", d, 0), false);
  EXPECT_EQ(IllustOpen(0, "B1S2", d, 0), false);
  EXPECT_EQ(IllustOpen(0, "D1S1", d, 0), std::nullopt);
}

TEST(LobbyRules, SpeedCycleScrollStepsControlAndFade) {
  int speed = 7;
  float anim = 0;
  for (int i = 0; i < 3; ++i) {
    auto step = NextSpeed(speed);
    ASSERT_TRUE(step);
    speed = step->next;
    anim = step->animSpeed;
  }
  EXPECT_EQ(speed, 7);
  EXPECT_EQ(anim, 1);
  EXPECT_FALSE(NextSpeed(8));
  EXPECT_EQ(SpeedIcon(200), 2);
  EXPECT_FALSE(SpeedIcon(5));

  EXPECT_FALSE(ScrollStepTarget(1.0f, true)) << "at the end the bar does not move";
  ASSERT_TRUE(ScrollStepTarget(0.95f, true));
  EXPECT_NEAR(*ScrollStepTarget(0.95f, true), 1.019f, 0.001f);
  EXPECT_FALSE(ScrollStepTarget(0.0f, false));

  for (int stored : {0, 4, -1}) EXPECT_EQ(ControlScheme(stored), 3);
  for (int stored : {1, 2, 3}) EXPECT_EQ(ControlScheme(stored), stored);

  float c = 0;
  for (int i = 0; i < 60; ++i) c = LoadingChannel(c, 1.0f / 60);
  EXPECT_NEAR(c, 0.637f, 0.002f) << "a light grey after one second";
  int frames = 60;
  while (c < 1) c = LoadingChannel(c, 1.0f / 60), ++frames;
  EXPECT_NEAR(frames / 60.0f, 1.57f, 0.02f) << "white after about 1.57 s";
}

TEST(Music, StoryListsAndBoardClips) {
  std::vector<StoryList> lists = ParseStoryLists("# comment\nTitle_BGM\tC1S1,C2S1\nGamePlay_BGM\tC1S1\nnope\tC3S1\n");
  EXPECT_EQ(PickStoryClip(lists, "C1S1", "scene"), "_Audio_GamePlay_BGM") << "listed twice: the later list wins";
  EXPECT_EQ(PickStoryClip(lists, "C2S1", "scene"), "_Audio_Title_BGM");
  EXPECT_EQ(PickStoryClip(lists, "C1S", "scene"), "scene") << "names match exactly";
  EXPECT_EQ(PickStoryClip(lists, "C9S9", "scene"), "scene") << "listed nowhere: the scene's clip";
  std::vector<std::string> unknown;
  ParseStoryLists("nope\tC3S1\n", &unknown);
  EXPECT_EQ(unknown, std::vector<std::string>{"nope"});

  struct Case {
    const char* stage;
    std::optional<std::string> slot;
  } cases[] = {{"C9S9", "infinityMode"}, {"C9S1", "chapter9"}, {"C1S5", "chapter1"}, {"C0S1", std::nullopt},
               {"B2S3", "Bonus"},        {"D4S2", "DLC3"},     {"D3S1", "DLC3"},     {"D1S1", "DLC1"},
               {"D2S9", "DLC2"},         {"D5S1", std::nullopt}, {"X1S1", std::nullopt}, {"C1", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(BoardClipSlot(c.stage), c.slot) << c.stage;
}

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

// The shipped lists name every story once, and only story clips that exist.
TEST(Music, ShippedStoryListsCoverEveryStoryOnce) {
  std::ifstream in(std::string(TISA_RESOURCE_DIR) + "/music/story_lists.tsv");
  ASSERT_TRUE(in);
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<std::string> unknown;
  auto lists = ParseStoryLists(ss.str(), &unknown);
  EXPECT_TRUE(unknown.empty());
  std::multiset<std::string> listed;
  for (const auto& l : lists) {
    EXPECT_TRUE(std::filesystem::exists(std::string(TISA_RESOURCE_DIR) + "/music/_Audio_" + l.name + ".ogg")) << l.name;
    std::stringstream names(l.stories);
    for (std::string n; std::getline(names, n, ',');) listed.insert(n);
  }
  for (const auto& f : std::filesystem::directory_iterator(std::string(TISA_RESOURCE_DIR) + "/Subtitle")) {
    if (f.path().extension() != ".xml") continue;
    std::string story = f.path().stem().string();
    EXPECT_EQ(listed.count(story), 1u) << story;
  }
}
