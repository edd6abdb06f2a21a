// Languages: codes and names, the first-start choice from the system locale, and the
// window sizes of the "Resolution" setting.

#include <gtest/gtest.h>

#include "game/language.h"
#include "game/window_size.h"

namespace tisa::game {
namespace {

TEST(Language, CodesAndNamesInLangOrder) {
  const char* codes[] = {"kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"};
  const char* names[] = {"Korean", "English", "Spanish", "Deutsch", "Russian",
                         "Japanese", "ChineseS", "ChineseT", "French", "Vietnamese"};
  // A language's value is its position in both arrays. They hold ten entries, so a kLangCount
  // above ten would make this loop read past their ends.
  for (int i = 0; i < kLangCount; ++i) {
    EXPECT_EQ(LangCode(i), codes[i]);
    EXPECT_EQ(LangName(i), names[i]);
    EXPECT_EQ(LangFromCode(codes[i]), i);
  }
  for (int bad : {-1, 10, 99}) {
    EXPECT_FALSE(LangCode(bad));
    EXPECT_FALSE(LangName(bad));
  }
  // The plain lookup compares case exactly; the next one does not.
  EXPECT_FALSE(LangFromCode("ENG"));
  EXPECT_EQ(LangFromCodeIgnoringCase("ENG"), 1);
  EXPECT_EQ(LangIndexOrEnglish("fre"), 8);
  EXPECT_EQ(LangIndexOrEnglish("pt"), 1);
}

TEST(Language, FirstStartChoiceFromTheSystemLocale) {
  struct Case {
    const char* locale;
    int value;
  };
  // Chinese needs a region or script to be chosen: CN, SG and Hans give 6, TW, HK and Hant give 7,
  // and a bare "zh" falls back to English, as does an unsupported language. Both separators, an
  // encoding suffix and upper case are accepted.
  const Case cases[] = {
      {"de_DE.UTF-8", 3}, {"de", 3},         {"fr-CA", 8},      {"ja_JP", 5},     {"ko_KR.UTF-8", 0},
      {"ru", 4},          {"es_MX", 2},      {"vi_VN", 9},      {"zh_CN", 6},     {"zh-Hans", 6},
      {"zh_SG", 6},       {"zh_TW", 7},      {"zh-Hant-HK", 7}, {"zh_HK.UTF-8", 7}, {"zh", 1},
      {"pt_BR", 1},       {"en_US", 1},      {"C", 1},          {"", 1},          {"DE_de", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(LangForLocale(c.locale), c.value) << c.locale;
}

// Every screen uses the 16:9 size for 1 (1600 x 900), the main menu's drop-down and the
// screens that apply the stored value alike.
TEST(WindowSize, MenuAndAppliedSizesAreTheSame) {
  struct Case {
    int value;
    WindowSize menu;
    WindowSize applied;
  };
  const Case cases[] = {{0, {1280, 720}, {1280, 720}},
                        {1, {1600, 900}, {1600, 900}},
                        {2, {1920, 1080}, {1920, 1080}},
                        {3, {3840, 2160}, {3840, 2160}}};
  for (const auto& c : cases) {
    EXPECT_EQ(MenuWindowSize(c.value), c.menu) << c.value;
    EXPECT_EQ(AppliedWindowSize(c.value), c.applied) << c.value;
  }
  EXPECT_FALSE(MenuWindowSize(4));
  EXPECT_FALSE(AppliedWindowSize(-1));
}

}  // namespace
}  // namespace tisa::game
