#include <gtest/gtest.h>

#include "engine/ui/localization.h"
#include "media_test_support.h"

using namespace tisa::engine;

TEST(StringTable, ParsesCommentsEscapesAndLineEnds) {
  int bad = -1;
  StringTable table = ParseStringTable(
      "\xEF\xBB\xBF# comment\r\n\r\nplain\tText here\r\nescapes\tone\\ntwo\\tthree \\\\ \\q\n"
      "\tno key\nno tab\nempty\t\nrepeat\tfirst\nrepeat\tsecond",
      &bad);
  // The two bad lines are the one with an empty key and the one without a tab. Comments and blank
  // lines do not count, and the byte order mark must be skipped for the first line to be seen as a
  // comment.
  EXPECT_EQ(bad, 2);
  EXPECT_EQ(table.size(), 4u);
  EXPECT_EQ(table["plain"], "Text here");
  // An unknown escape such as \q keeps its backslash.
  EXPECT_EQ(table["escapes"], "one\ntwo\tthree \\ \\q");
  EXPECT_EQ(table["empty"], "");
  EXPECT_EQ(table["repeat"], "second");
}

TEST(Localization, OnlyTheLanguagesTheGameHandsOverAreTaken) {
  Localization loc(media_test::kData / "Localization");
  loc.SetKnownLanguages({"Korean", "English", "Deutsch"});
  EXPECT_TRUE(loc.SetLanguage("Deutsch"));
  EXPECT_FALSE(loc.SetLanguage("German"));
  EXPECT_FALSE(loc.SetLanguage("korean"));
  EXPECT_EQ(loc.CurrentLanguage(), "Deutsch");
}

TEST(Localization, GetFallsBackToEnglishThenTheKeyLoggedOnce) {
  media_test::LogCapture log;
  Localization loc(media_test::kData / "Localization");
  EXPECT_EQ(loc.CurrentLanguage(), "English");
  ASSERT_TRUE(loc.SetLanguage("Korean"));
  EXPECT_EQ(loc.Get("menu.start"), "시작");
  EXPECT_EQ(loc.Get("menu.quit"), "그만하기");
  EXPECT_EQ(loc.Get("only.english"), "Only in English");
  EXPECT_EQ(loc.Get("hint.two_lines"), "Slide a room,\nthen watch.");
  EXPECT_EQ(loc.Get("no.such.key"), "no.such.key");
  EXPECT_EQ(loc.Get("no.such.key"), "no.such.key");
  EXPECT_EQ(log.Count("no.such.key"), 1);
  // Has also counts keys found through the English fallback.
  EXPECT_TRUE(loc.Has("only.english"));
  EXPECT_FALSE(loc.Has("no.such.key"));

  // A language without a table of its own reads English.
  ASSERT_TRUE(loc.SetLanguage("French"));
  EXPECT_EQ(loc.Get("menu.start"), "Start");
}

TEST(Localization, ListenersHearChangesOnlyAndMayRemoveThemselves) {
  media_test::LogCapture log;
  Localization loc(media_test::kData / "Localization");
  loc.SetKnownLanguages({"Japanese", "Russian"});
  std::vector<std::string> heard;
  int second = 0;
  loc.AddListener([&](const std::string& name) { heard.push_back(name); });
  second = loc.AddListener([&](const std::string& name) {
    heard.push_back("once:" + name);
    loc.RemoveListener(second);
  });

  EXPECT_TRUE(loc.SetLanguage("Japanese"));
  EXPECT_TRUE(loc.SetLanguage("Japanese"));  // no change, no call
  EXPECT_FALSE(loc.SetLanguage("Klingon"));
  EXPECT_EQ(loc.CurrentLanguage(), "Japanese");
  EXPECT_TRUE(loc.SetLanguage("Russian"));
  EXPECT_EQ(heard, (std::vector<std::string>{"Japanese", "once:Japanese", "Russian"}));
  EXPECT_EQ(log.Count("Klingon"), 1);
}

TEST(Localization, MissingTablesGiveKeys) {
  media_test::LogCapture log;
  Localization loc(media_test::kData / "NoSuchFolder");
  EXPECT_EQ(loc.Get("menu.start"), "menu.start");
  EXPECT_GE(log.Count("string table not found"), 1);
}
