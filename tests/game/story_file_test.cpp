// Story script files: scenes, languages, grouping into cut scenes, missing and malformed
// files, and names that would reach outside the resources.

#include <gtest/gtest.h>

#include <map>

#include "game/story_file.h"
#include "test_support.h"

namespace tisa::game {
namespace {

// The manager's story fields, with a loader over an in-memory set of files.
struct Story {
  // An absent list and an empty one mean different things here: a file without an End element
  // leaves endSceneList absent, while an End element with no scenes in it gives an empty list.
  SceneList startSceneList;
  SceneList endSceneList;
  std::optional<CutSceneDict> cutSceneDict;
  int langCd = 0;
  std::map<std::string, std::string, std::less<>> files;
  // Filled before the lookup, so it also holds paths that were not found, and an empty vector
  // proves that the loader was never asked.
  std::vector<std::string> requested;

  // The returned function holds the this pointer, so the Story must stay alive and in place while
  // a load uses it. A path that is not in files gives nullopt, which stands for a missing file.
  // The map's transparent comparator lets find take the string_view directly.
  TextLoader Loader() {
    return [this](std::string_view path) -> std::optional<std::string> {
      requested.emplace_back(path);
      auto found = files.find(path);
      if (found == files.end()) return std::nullopt;
      return found->second;
    };
  }
  StoryFields Fields() { return {startSceneList, endSceneList, cutSceneDict, langCd}; }

  // The part does not limit what is read from the file: a load for either part fills both lists.
  // It picks the list that the cut scene dictionary is built from.
  bool LoadStart(std::string_view name, std::string_view lang, std::string* error = nullptr) {
    return LoadStorySubTitle(StoryPart::Start, name, Loader(), lang, Fields(), error);
  }
  bool LoadEnd(std::string_view name, std::string_view lang, std::string* error = nullptr) {
    return LoadStorySubTitle(StoryPart::End, name, Loader(), lang, Fields(), error);
  }
};

// The extra text goes in unescaped after the image, so a caller can add further elements or
// deliberately faulty ones.
std::string SceneXml(int id, const std::string& image, const std::string& extra = "") {
  return "<Scene id=\"" + std::to_string(id) + "\"><image>" + image + "</image>" + extra + "</Scene>";
}

// An empty start leaves out the Start element, and withEnd forces an End element that has nothing
// in it. The line breaks around the start text put whitespace next to the scenes, which the reader
// has to accept, unlike stray words.
std::string GameXml(const std::string& start, const std::string& end = "", bool withEnd = false) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Game>\n";
  if (!start.empty()) xml += "  <Start>\n    " + start + "\n  </Start>\n";
  if (withEnd || !end.empty()) xml += "  <End>" + end + "</End>\n";
  return xml + "</Game>\n";
}

std::vector<std::string> Keys(const CutSceneDict& dict) {
  std::vector<std::string> keys;
  for (const auto& [key, scene] : dict) keys.push_back(key);
  return keys;
}

TEST(StoryFile, SceneFieldsAndLinesPerLanguage) {
  Story story;
  // The attribute value has spaces around the 12 and must still parse. The kor line goes to slot
  // 0, ENG to slot 1, and pt then replaces slot 1. The unknown element and the b tag inside a text
  // must not fail the load.
  story.files["Subtitle/C1S1"] = GameXml(
      "<Scene number=\" 12 \"><image>c1_1,c1b</image><behavior>Player,null/Walk,Idle</behavior>"
      "<voice>c1s1_01</voice><color>Yellow</color><color>Red</color><unknown>x</unknown>"
      "<text lang=\"kor\">annyeong</text><text lang=\"ENG\">Hello &amp; <b>welcome</b></text>"
      "<text lang=\"pt\">Ola</text><text lang=\"chit\"></text></Scene>");
  ASSERT_TRUE(story.LoadStart("C1S1", "eng"));
  ASSERT_TRUE(story.startSceneList);
  ASSERT_EQ(story.startSceneList->size(), 1u);
  const StoryScene& scene = (*story.startSceneList)[0];
  EXPECT_EQ(scene.Id, 12);  // the first attribute, whatever its name
  EXPECT_EQ(scene.BackgroundName, "c1_1,c1b");
  EXPECT_EQ(scene.Behavior, "Player,null/Walk,Idle");
  EXPECT_EQ(scene.Voice, "c1s1_01");
  EXPECT_EQ(scene.Color, "Red");  // the later element wins
  EXPECT_EQ(scene.Subtitle[0], "annyeong");
  EXPECT_EQ(scene.Subtitle[1], "Ola");  // an unknown code fills the English line, after ENG did
  EXPECT_EQ(scene.Subtitle[7], "");
  EXPECT_EQ(story.langCd, 1);
  EXPECT_FALSE(story.endSceneList);
}

TEST(StoryFile, EnglishCodeInAnyCaseAndUnknownCodesFillTheEnglishLine) {
  for (const char* code : {"ENG", "eng", "Eng", "pt", "xx"}) {
    Story story;
    // The std::string around the first literal is needed because two character pointers cannot be
    // joined with +.
    story.files["Subtitle/S"] = GameXml(SceneXml(1, "a", std::string("<text lang=\"") + code + "\">line</text>"));
    ASSERT_TRUE(story.LoadStart("S", "eng")) << code;
    EXPECT_EQ((*story.startSceneList)[0].Subtitle[1], "line") << code;
  }
}

TEST(StoryFile, LanguageSelectsTheLineAndUnknownLanguagesReadEnglish) {
  struct Case {
    const char* lang;
    int langCd;
    const char* caption;
  };
  // The vie row shows that a known language with no line in the file keeps its own code 9 and gets
  // an empty caption. The unknown and the empty code drop to 1 and read the English line.
  const Case cases[] = {{"deu", 3, "Hallo"}, {"eng", 1, "Hello"}, {"vie", 9, ""}, {"xx", 1, "Hello"}, {"", 1, "Hello"}};
  for (const auto& c : cases) {
    Story story;
    story.files["Subtitle/S"] = GameXml(
        SceneXml(1, "a", "<text lang=\"eng\">Hello</text><text lang=\"deu\">Hallo</text>"));
    ASSERT_TRUE(story.LoadStart("S", c.lang));
    EXPECT_EQ(story.langCd, c.langCd) << c.lang;
    ASSERT_EQ(story.cutSceneDict->size(), 1u);
    EXPECT_EQ(story.cutSceneDict->begin()->second.textList[0].SubtitleCaption, c.caption) << c.lang;
  }
}

TEST(StoryFile, ScenesSharingAPictureKeyGroupInOrderOfFirstAppearance) {
  struct Case {
    std::vector<std::string> images;
    std::vector<std::string> keys;
    std::vector<std::vector<int>> linesPerKey;  // scene ids of each cut scene's lines
  };
  // The key is the image text before its first underscore: x_a_b gives x, and p,q_1 gives p,q
  // because a comma does not split it. The third row would come out as x, y, z if the dictionary
  // sorted its keys.
  const Case cases[] = {
      {{"c1_1", "c1_2", "c2"}, {"c1", "c2"}, {{1, 2}, {3}}},
      {{"a", "b", "a"}, {"a", "b"}, {{1, 3}, {2}}},
      {{"z_9", "y", "z_1", "x_a_b"}, {"z", "y", "x"}, {{1, 3}, {2}, {4}}},
      {{"p,q_1", "p,q_2"}, {"p,q"}, {{1, 2}}},
  };
  for (const auto& c : cases) {
    std::string scenes;
    for (std::size_t i = 0; i < c.images.size(); ++i) {
      int id = static_cast<int>(i + 1);
      // Odd ids alone get a behavior element, so present and absent entries alternate and a
      // shifted behavior list would show.
      std::string behavior = id % 2 ? "<behavior>b" + std::to_string(id) + "</behavior>" : "";
      scenes += SceneXml(id, c.images[i],
                         behavior + "<voice>v" + std::to_string(id) + "</voice><color>White</color>"
                         "<text lang=\"eng\">line " + std::to_string(id) + "</text>");
    }
    Story story;
    story.files["Subtitle/S"] = GameXml(scenes);
    ASSERT_TRUE(story.LoadStart("S", "eng"));
    // This has to stop the test on a mismatch, because the loop below indexes linesPerKey with k
    // and relies on the same keys in the same order.
    ASSERT_EQ(Keys(*story.cutSceneDict), c.keys);
    std::size_t k = 0;
    for (const auto& [key, cut] : *story.cutSceneDict) {
      EXPECT_EQ(cut.imgName, key);
      EXPECT_EQ(cut.color, "White");
      ASSERT_EQ(cut.textList.size(), c.linesPerKey[k].size());
      ASSERT_EQ(cut.behaviorList.size(), cut.textList.size());
      for (std::size_t l = 0; l < cut.textList.size(); ++l) {
        int id = c.linesPerKey[k][l];
        EXPECT_EQ(cut.textList[l].SubtitleCaption, "line " + std::to_string(id));
        EXPECT_EQ(cut.textList[l].Voice, "v" + std::to_string(id));
        // Scenes without a behavior element leave an absent entry.
        EXPECT_EQ(cut.behaviorList[l].has_value(), id % 2 == 1);
      }
      ++k;
    }
    EXPECT_EQ(GetCutSceneList(story.cutSceneDict).size(), c.keys.size());
  }
}

TEST(StoryFile, OpeningOnlyFileHasNoClosingStory) {
  Story story;
  story.files["Subtitle/C2S1"] = GameXml(SceneXml(1, "c2"));
  ASSERT_TRUE(story.LoadStart("C2S1", "kor"));
  EXPECT_EQ(story.cutSceneDict->size(), 1u);
  // The load succeeds although the file has no End element, and it replaces the one-entry
  // dictionary of the opening with one that is present but empty.
  ASSERT_TRUE(story.LoadEnd("C2S1", "kor"));
  ASSERT_TRUE(story.cutSceneDict);
  EXPECT_TRUE(story.cutSceneDict->empty());
  EXPECT_TRUE(GetCutSceneList(story.cutSceneDict).empty());
}

TEST(StoryFile, EmptyEndIsAnEmptyList) {
  Story story;
  story.files["Subtitle/S"] = GameXml(SceneXml(1, "a"), "", /*withEnd=*/true);
  ASSERT_TRUE(story.LoadEnd("S", "eng"));
  ASSERT_TRUE(story.endSceneList);
  EXPECT_TRUE(story.endSceneList->empty());
}

TEST(StoryFile, MissingFileKeepsThePreviousStory) {
  test::LogCapture log;
  Story story;
  story.files["Subtitle/Gallery1"] = GameXml(SceneXml(1, "g1"), SceneXml(2, "g2"));
  ASSERT_TRUE(story.LoadStart("Gallery1", "eng"));
  // A missing file is logged but still counts as success. The LoadStart above had already filled
  // both lists, so asking for the End part now yields g2 from the kept closing list, not g1.
  ASSERT_TRUE(story.LoadEnd("NoSuchStory", "eng"));
  EXPECT_TRUE(log.Contains("can not read subtitle."));
  // The lists of the previous story remain and the dictionary is rebuilt from them.
  ASSERT_EQ(story.cutSceneDict->size(), 1u);
  EXPECT_EQ(story.cutSceneDict->begin()->first, "g2");

  // After a stage start has emptied the lists, a missing file means no story.
  story.startSceneList.reset();
  story.endSceneList.reset();
  ASSERT_TRUE(story.LoadStart("C5S5", "eng"));
  EXPECT_TRUE(story.cutSceneDict->empty());
}

TEST(StoryFile, NamesThatCouldLeaveTheResourcesAreRefused) {
  test::LogCapture log;
  Story story;
  // A refused name comes back as true with an empty dictionary, just like a missing file when no
  // lists are held. The last name shows that a dot alone is enough for a refusal, without any
  // slash.
  for (const char* name : {"../../etc/passwd", "C1S1/../x", "", "a.b"}) {
    ASSERT_TRUE(story.LoadStart(name, "eng"));
    EXPECT_TRUE(story.cutSceneDict->empty());
  }
  EXPECT_TRUE(story.requested.empty()) << "nothing was loaded";
  EXPECT_TRUE(log.Contains("refused resource name \"../../etc/passwd\""));
}

TEST(StoryFile, MalformedFilesFailAndStopTheLoad) {
  struct Case {
    const char* label;
    std::string xml;
    const char* message;
  };
  // This string has to outlive the table, because the rows keep only its c_str() pointer.
  const std::string notScene(kNotSceneMessage);
  // In SceneXml(0, "a") the id digit follows 11 characters, so replace(11, 1, "x") turns exactly
  // that 0 into x. The value 2147483648 is one more than a 32-bit int can hold.
  const Case cases[] = {
      {"comment between scenes", GameXml(SceneXml(1, "a") + "<!-- note -->"), notScene.c_str()},
      {"other element", GameXml("<Sceen id=\"1\"><image>a</image></Sceen>"), notScene.c_str()},
      {"text between scenes", GameXml(SceneXml(1, "a") + "stray"), notScene.c_str()},
      {"id not an integer", GameXml(SceneXml(0, "a").replace(11, 1, "x")), "is not an integer"},
      {"id out of range", GameXml("<Scene id=\"2147483648\"><image>a</image></Scene>"), "is not an integer"},
      {"no id", GameXml("<Scene><image>a</image></Scene>"), "without an id"},
      {"no image", GameXml("<Scene id=\"1\"><voice>v</voice></Scene>"), "has no image"},
      {"empty voice", GameXml(SceneXml(1, "a", "<voice></voice>")), "has an empty voice"},
      {"empty image", GameXml(SceneXml(1, "")), "has an empty image"},
      {"text without language", GameXml(SceneXml(1, "a", "<text>hi</text>")), "without a language"},
      {"not XML", "<Game><Start>", "is not XML"},
      {"no Game", "<Story/>", "has no Game element"},
  };
  for (const auto& c : cases) {
    Story story;
    story.files["Subtitle/S"] = c.xml;
    // The single old entry is a marker: if a failed load had cleared or rebuilt the dictionary,
    // the comparison at the end of the loop would differ.
    CutSceneDict before;
    before.Add("old", CutScene{"old", {}, {}, std::nullopt});
    story.cutSceneDict = before;
    std::string error;
    EXPECT_FALSE(story.LoadStart("S", "eng", &error)) << c.label;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.label << ": " << error;
    EXPECT_EQ(story.cutSceneDict, before) << c.label << ": the load stopped before the dictionary";
  }
}

TEST(StoryFile, FaultInTheClosingStoryKeepsTheOpeningOneRead) {
  Story story;
  story.files["Subtitle/S"] = GameXml(SceneXml(1, "a"), "<Scene id=\"2\"></Scene>");
  std::string error;
  // The opening scenes are read and stored first, then the closing scene without an image stops
  // the load. The closing list stays absent rather than half read, and the dictionary is not built
  // at all.
  EXPECT_FALSE(story.LoadEnd("S", "eng", &error));
  EXPECT_NE(error.find("has no image"), std::string::npos);
  ASSERT_TRUE(story.startSceneList);
  EXPECT_EQ(story.startSceneList->size(), 1u);
  EXPECT_FALSE(story.endSceneList);
  EXPECT_FALSE(story.cutSceneDict);
}

}  // namespace
}  // namespace tisa::game
