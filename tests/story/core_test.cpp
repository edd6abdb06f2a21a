// The story's rules without a window: the subtitle reader, the click cursor, where a story
// leads, colours, behaviour strings and the box's unrolling.
#include <gtest/gtest.h>

#include "game/scene_names.h"
#include "story/srt_parser.h"
#include "story/story_art.h"
#include "story/story_cursor.h"
#include "story/story_rules.h"

using namespace tisa::story;
namespace sc = tisa::game::scene;

namespace {

const char* kSeven = "1\n00:00:01,000 --> 00:00:03,500\nHello\n\n2\n00:00:05,000 --> 00:00:06,000\nBye";

std::vector<SubtitleBlock> Blocks(std::string_view text) {
  SRTParser parser{std::optional<std::string_view>(text)};
  return {parser.subtitles().begin(), parser.subtitles().end()};
}

}  // namespace

TEST(SrtReader, TheSevenLineFile) {
  auto blocks = Blocks(kSeven);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0], (SubtitleBlock{1, 1.0, 3.5, "Hello\r\n"}));
  EXPECT_EQ(blocks[1], (SubtitleBlock{2, 5.0, 6.0, "Bye"}));
  EXPECT_DOUBLE_EQ(blocks[0].Length(), 2.5);
}

TEST(SrtReader, EdgeCases) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<SubtitleBlock> blocks;
  } cases[] = {
      {"\\r line ends read as \\r\\n", "1\r00:00:01,000 --> 00:00:03,500\rHello\r\r2\r00:00:05,000 --> 00:00:06,000\rBye",
       {{1, 1.0, 3.5, "Hello\r\n"}, {2, 5.0, 6.0, "Bye"}}},
      {"\\r\\n line ends", "1\r\n00:00:01,000 --> 00:00:03,500\r\nHello\r\n\r\n2\r\n00:00:05,000 --> 00:00:06,000\r\nBye",
       {{1, 1.0, 3.5, "Hello\r\n"}, {2, 5.0, 6.0, "Bye"}}},
      {"two text lines joined", "1\n00:00:01,000 --> 00:00:02,000\nA\nB\n\n", {{1, 1, 2, "A\r\nB\r\n"}}},
      {"an empty first text line gives empty text", "1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nX",
       {{1, 1, 2, ""}, {2, 3, 4, "X"}}},
      {"a byte-order mark does not lose the first block", "\xEF\xBB\xBF" "1\n00:00:01,000 --> 00:00:02,000\nA",
       {{1, 1, 2, "A"}}},
      {"junk before a number is skipped", "junk\n\n7\n00:00:01,000 --> 00:00:02,000\nA", {{7, 1, 2, "A"}}},
      {"a bad time line is retried on the next line",
       "1\nnot a time\n00:00:01,000 --> 00:00:02,000\nA", {{1, 1, 2, "A"}}},
      {"a time line that never parses swallows the rest", "1\n00:00:01 -> 00:00:02\n2\nA\n", {}},
      {"three pieces are not a time line", "1\n00:00:01,000 --> 00:00:02,000 --> 00:00:03,000\n", {}},
      {"blanks and dots allowed", "1\n 0:00:01.25 -->  0:01:00,5 \nA", {{1, 1.25, 60.5, "A"}}},
      {"numbers with blanks and a sign", " +3 \n00:00:01,000-->00:00:02,000\nA", {{3, 1, 2, "A"}}},
      {"an hour in the time", "1\n01:02:03,004 --> 01:02:04,000\nA", {{1, 3723.004, 3724, "A"}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    auto blocks = Blocks(c.text);
    ASSERT_EQ(blocks.size(), c.blocks.size()) << c.what;
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].Index, c.blocks[i].Index) << c.what;
      EXPECT_NEAR(blocks[i].From, c.blocks[i].From, 1e-9) << c.what;
      EXPECT_NEAR(blocks[i].To, c.blocks[i].To, 1e-9) << c.what;
      EXPECT_EQ(blocks[i].Text, c.blocks[i].Text) << c.what;
    }
  }
}

TEST(SrtReader, TimeSpans) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
  } cases[] = {{"00:00:01.000", 1.0},   {"0:00:01", 1.0},    {"00:01", 60.0},      {" 00:00:02.5 ", 2.5},
               {"00:00:00.0000001", 1e-7}, {"00:60:00", {}}, {"00:00:60", {}},     {"24:00:00", {}},
               {"00:00:01.", {}},       {"1", {}},           {"a:b:c", {}},        {"00:00:01.12345678", {}},
               {"", {}}};
  for (const Case& c : cases) {
    auto got = ParseTimeSpan(c.text);
    ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.text;
    if (got) {
      EXPECT_NEAR(*got, *c.seconds, 1e-12) << c.text;
    }
  }
}

TEST(SrtReader, BlockForTime) {
  SRTParser parser{std::optional<std::string_view>(kSeven)};
  EXPECT_EQ(parser.GetForTime(0.5), &SubtitleBlock::Blank());
  EXPECT_EQ(parser.GetForTime(2.0)->Index, 1);
  EXPECT_EQ(parser.GetForTime(4.0), &SubtitleBlock::Blank());  // block 1 dropped
  EXPECT_EQ(parser.GetForTime(5.5)->Index, 2);
  EXPECT_EQ(parser.GetForTime(7.0), nullptr);
  EXPECT_EQ(parser.GetForTime(0.0), nullptr);  // exhausted stays exhausted
}

TEST(SrtReader, EveryEndedBlockIsDropped) {
  // Short blocks close together: at 4.5 s blocks 1 to 3 have all ended; the fourth shows at
  // once instead of one dropped block per frame.
  SRTParser parser{std::optional<std::string_view>(
      "1\n00:00:01,000 --> 00:00:01,100\na\n\n2\n00:00:01,200 --> 00:00:01,300\nb\n\n"
      "3\n00:00:02,000 --> 00:00:02,100\nc\n\n4\n00:00:04,000 --> 00:00:05,000\nd")};
  const SubtitleBlock* block = parser.GetForTime(4.5);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Index, 4);
}

TEST(SrtReader, MissingFileGivesNoBlocks) {
  SRTParser parser{std::nullopt};
  EXPECT_TRUE(parser.subtitles().empty());
  EXPECT_EQ(parser.GetForTime(1), nullptr);
}

TEST(StoryCursor, TwoCutScenesOfTwoLines) {
  StoryCursor cursor({2, 2});
  struct Step {
    StoryCursor::Outcome outcome;
    size_t scene, line;
    int pageTurns;
    std::optional<size_t> pictures;
  } steps[] = {
      {StoryCursor::Outcome::Line, 0, 0, 0, 0},   // click 1, from opening the scene
      {StoryCursor::Outcome::Line, 0, 1, 0, 0},   // click 2
      {StoryCursor::Outcome::Line, 1, 0, 1, 1},   // click 3: new page, page-turn sound
      {StoryCursor::Outcome::Line, 1, 1, 0, 1},   // click 4
      {StoryCursor::Outcome::Emptied, 0, 0, 0, 1},  // click 5: box emptied, no sound after the last
      {StoryCursor::Outcome::Ended, 0, 0, 0, {}},   // click 6: the story ends
  };
  int n = 1;
  for (const Step& s : steps) {
    StoryCursor::Click click = cursor.OnClick(false);
    EXPECT_EQ(click.outcome, s.outcome) << "click " << n;
    EXPECT_EQ(click.pageTurns, s.pageTurns) << "click " << n;
    EXPECT_EQ(click.pictures, s.pictures) << "click " << n;
    if (s.outcome == StoryCursor::Outcome::Line) {
      EXPECT_EQ(click.scene, s.scene) << "click " << n;
      EXPECT_EQ(click.line, s.line) << "click " << n;
    }
    ++n;
  }
  EXPECT_TRUE(cursor.done());
}

TEST(StoryCursor, ClickWhileRevealingChangesNothingAndAnEmptyStoryEndsAtOnce) {
  StoryCursor cursor({2});
  cursor.OnClick(false);
  StoryCursor::Click click = cursor.OnClick(true);
  EXPECT_EQ(click.outcome, StoryCursor::Outcome::Ignored);
  EXPECT_EQ(cursor.subTitleCount, 1u);
  EXPECT_EQ(cursor.mainImageCount, 0u);

  StoryCursor empty(std::vector<size_t>{});
  EXPECT_EQ(empty.OnClick(false).outcome, StoryCursor::Outcome::Ended);
  // Once done, a click ends the story even while the box is still unrolling.
  StoryCursor one({1});
  one.OnClick(false);
  one.OnClick(false);
  EXPECT_EQ(one.OnClick(true).outcome, StoryCursor::Outcome::Ended);
}

TEST(StoryRoute, AtTheEndAndOnSkip) {
  struct Case {
    RouteState state;
    Route click, skip;
  } cases[] = {
      // closing story: both show the win pop-up, unless a replay flag comes first for Skip
      {{true, false, false, "C1S9", "C1S9"}, {true, ""}, {true, ""}},
      {{true, true, false, "C1S9", "C1S9"}, {true, ""}, {false, std::string(sc::MainMenu)}},
      {{true, false, true, "C1S9", "C1AS"}, {true, ""}, {false, std::string(sc::SelectChapter)}},
      // gallery replay
      {{false, true, false, "C3S2", "C2S1"}, {false, std::string(sc::MainMenu)}, {false, std::string(sc::MainMenu)}},
      {{false, true, true, "C3S2", "C2S1"}, {false, std::string(sc::MainMenu)}, {false, std::string(sc::MainMenu)}},
      // chapter replays return to the select they came from
      {{false, false, true, "C3S2", "C2AS"}, {false, std::string(sc::SelectChapter)}, {false, std::string(sc::SelectChapter)}},
      {{false, false, true, "C3S2", "B2AS"}, {false, std::string(sc::SelectBonus)}, {false, std::string(sc::SelectBonus)}},
      {{false, false, true, "C3S2", "D1AS"}, {false, std::string(sc::DLCSelectChapter)}, {false, std::string(sc::DLCSelectChapter)}},
      // opening stories go on to the stage's board
      {{false, false, false, "C1S1", "C1S1"}, {false, std::string(sc::TestSceneKo)}, {false, std::string(sc::TestSceneKo)}},
      {{false, false, false, "B1S1", "B1S1"}, {false, std::string(sc::TestSceneKo)}, {false, std::string(sc::TestSceneKo)}},
      {{false, false, false, "D2S1", "D2S1"}, {false, std::string(sc::DLCScene)}, {false, std::string(sc::DLCScene)}},
  };
  for (const Case& c : cases) {
    std::string what = c.state.currentStage + "/" + c.state.currentStory + " end " + std::to_string(c.state.isEndCutScene) +
                       " gallery " + std::to_string(c.state.isGallary) + " select " + std::to_string(c.state.isSelectChapter);
    EXPECT_EQ(RouteAtEnd(c.state), c.click) << what;
    EXPECT_EQ(RouteAtSkip(c.state), c.skip) << what;
  }
}

TEST(StoryRoute, WinPopupButtons) {
  struct Case {
    const char* current;
    const char* next;
    NextStage result;
    std::string_view menu;
  } cases[] = {
      {"C4S9", "C5S1", {std::string(sc::SelectChapter), "", false}, sc::SelectChapter},
      {"C4S3", "C4S4", {"", "C4S4", false}, sc::SelectChapter},
      {"C9S0", "", {std::string(sc::TestScenePa), "", false}, sc::SelectChapter},
      {"B2S9", "B3S1", {std::string(sc::SelectBonus), "", false}, sc::SelectBonus},
      {"B2S4", "B2S5", {"", "B2S5", false}, sc::SelectBonus},
      {"D1S9", "D2S1", {std::string(sc::DLCSelectChapter), "", false}, sc::DLCSelectChapter},
      {"D3S2", "D3S3", {"", "D3S3", false}, sc::DLCSelectChapter},
      {"C2S5", "", {std::string(sc::SelectChapter), "", false}, sc::SelectChapter},  // no next stage computed
      {"X1S1", "X1S2", {"", "", true}, sc::SelectChapter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RouteNextStage(c.current, c.next), c.result) << c.current;
    EXPECT_EQ(RouteMenu(c.current), c.menu) << c.current;
  }
}

TEST(StoryColours, Table) {
  const TextColour white{1, 1, 1}, cyan{0, 1, 1};
  EXPECT_EQ(ColourOf("White"), white);
  EXPECT_EQ(ColourOf("Black"), white);
  EXPECT_EQ(ColourOf("Cyan"), cyan);
  EXPECT_EQ(ColourOf("Blue"), cyan);
  EXPECT_EQ(ColourOf("Green"), (TextColour{0, 1, 0}));
  ASSERT_TRUE(ColourOf("Yellow"));
  EXPECT_GT(ColourOf("Yellow")->g, 0.8f);
  EXPECT_LT(ColourOf("Yellow")->b, 0.1f);
  ASSERT_TRUE(ColourOf("Red"));
  EXPECT_EQ(ColourOf("Red")->r, 1.0f);
  for (const char* unknown : {"Purple", "white", "", "Red "}) EXPECT_FALSE(ColourOf(unknown)) << unknown;
}

TEST(StoryBehaviour, Strings) {
  auto both = ParseBehaviour("Tisa,Fox/Jump,Sit");
  ASSERT_TRUE(both);
  EXPECT_EQ(both->tags[0], "Tisa");
  EXPECT_EQ(both->tags[1], "Fox");
  EXPECT_EQ(both->triggers[0], "Jump");
  EXPECT_EQ(both->triggers[1], "Sit");
  EXPECT_TRUE(ParseBehaviour("null,Fox/x,Sit"));
  std::string error;
  for (const char* bad : {"Tisa/Jump", "Tisa,Fox/Jump", "Tisa,Fox,Hodu/a,b", "Tisa,Fox", "a,b/c,d/e,f", ""}) {
    error.clear();
    EXPECT_FALSE(ParseBehaviour(bad, &error)) << bad;
    EXPECT_NE(error.find("behaviour"), std::string::npos) << bad;
  }
}

TEST(StoryReveal, ThirtyFourStepsFromZeroAndEndsAtOne) {
  EXPECT_EQ(RevealStepsFrom(0), 34);
  EXPECT_EQ(RevealStepsFrom(0.5f), 17);
  EXPECT_EQ(RevealStepsFrom(1), 1);  // one step past the end, clamped
  float value = 0, fill = 0;
  for (int i = 0; i < 34; ++i) {
    RevealStep s = NextReveal(value);
    EXPECT_GE(s.fill, fill);
    value = s.value;
    fill = s.fill;
  }
  EXPECT_EQ(fill, 1.0f);
}

TEST(StoryArt, PictureListAndNames) {
  auto list = ReadPictureList("# comment\nc1room\t1920 x 1080\tC1\tx\ntisa\t720 x 1080\tall\ty\nfox\t720 x 1080\n\n");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0].figure);
  EXPECT_TRUE(list[1].figure);
  EXPECT_LT(list[1].x, 0);  // the heroine stands on the left
  EXPECT_GT(list[2].x, 0);
  EXPECT_EQ(PictureNames("c1hall,tisa,fox"), (std::vector<std::string>{"c1hall", "tisa", "fox"}));
  EXPECT_EQ(PictureNames(" a , ,b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(PictureNames("").empty());
}

TEST(StoryArt, HoduGrowsHerFourthTailInC6S9sClosingStory) {
  struct Case {
    const char* slot;
    const char* story;
    bool closing;
    const char* picture;
  } cases[] = {{"fox", "C6S9", false, "fox"}, {"fox", "C6S9", true, "fox4"}, {"fox", "C6S8", true, "fox"},
               {"fox", "C7S1", false, "fox4"}, {"fox", "C9AS", false, "fox4"}, {"fox", "C5AS", false, "fox"},
               {"fox", "B1S1", false, "fox"},  {"fox", "D4S9", true, "fox"},   {"tisa", "C8S1", false, "tisa"},
               {"fox", "", false, "fox"}};
  for (const Case& c : cases) EXPECT_EQ(SlotPicture(c.slot, c.story, c.closing), c.picture) << c.story;
}
