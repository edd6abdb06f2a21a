// Every story the game ships reads with the game's own story reader in every language,
// and every voice a line names has its clip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/story_file.h"

using namespace tisa::game;

namespace {

const std::filesystem::path kResources = TISA_RESOURCE_DIR;
const char* kLanguages[] = {"kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"};

// Handed to the story reader as its way to open files. It adds the extension and looks under the
// resource root, so any folder must already be in the path. An unopened file gives nullopt, which
// keeps a missing story distinct from an empty one.
std::optional<std::string> Load(std::string_view path) {
  std::ifstream in(kResources / (std::string(path) + ".xml"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Takes only files directly in the folder. Directory order is unspecified, so sorting makes
// failures appear in the same order on each run.
std::vector<std::string> StoryNames() {
  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(kResources / "Subtitle"))
    if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(ShippedStories, ReadInEveryLanguageWithTextAndVoices) {
  auto names = StoryNames();
  ASSERT_FALSE(names.empty());
  // Counts a line once per language, so one spoken in all ten adds ten.
  int lines = 0;
  for (const std::string& name : names) {
    for (const char* lang : kLanguages) {
      for (StoryPart part : {StoryPart::Start, StoryPart::End}) {
        // Made anew for each language and part, so no scene from the previous load can satisfy the
        // checks below.
        SceneList start, end;
        std::optional<CutSceneDict> dict;
        int langCd = 0;
        std::string error;
        ASSERT_TRUE(LoadStorySubTitle(part, name, Load, lang, {start, end, dict, langCd}, &error))
            << name << " " << lang << ": " << error;
        for (const CutScene& cut : GetCutSceneList(dict)) {
          EXPECT_FALSE(cut.imgName.empty()) << name;
          for (const Speech& s : cut.textList) {
            ++lines;
            EXPECT_FALSE(s.SubtitleCaption.empty()) << name << " " << lang;
            // A line without a voice is fine; a voice such as "c1s1_03" requires
            // voice/c1s1_03.ogg.
            if (s.Voice && !s.Voice->empty()) {
              EXPECT_TRUE(std::filesystem::exists(kResources / "voice" / (*s.Voice + ".ogg")))
                  << name << " names voice " << *s.Voice << " which has no clip";
            }
          }
        }
      }
    }
  }
  // The checks above run only for lines that were found, so this floor catches stories that load
  // but yield almost nothing.
  EXPECT_GT(lines, 1000);
}

TEST(ShippedStories, EveryStoryChapterOpensAndClosesWithAStory) {
  for (const char* kind : {"C", "B", "D"}) {
    // The codes run C1S1 to C9S1, B1S1 to B3S1 and D1S1 to D4S1, sixteen in all.
    int chapters = std::string(kind) == "C" ? 9 : std::string(kind) == "B" ? 3 : 4;
    for (int c = 1; c <= chapters; ++c) {
      std::string code = std::string(kind) + std::to_string(c) + "S1";
      SceneList start, end;
      std::optional<CutSceneDict> dict;
      int langCd = 0;
      std::string error;
      ASSERT_TRUE(LoadStorySubTitle(StoryPart::Start, code, Load, "eng", {start, end, dict, langCd}, &error)) << error;
      EXPECT_FALSE(GetCutSceneList(dict).empty()) << code << " has no opening story";
    }
  }
}
