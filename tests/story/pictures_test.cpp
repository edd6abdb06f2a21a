// The pictures the player asks for: every picture a story file names has a slot in
// Image/pictures.tsv, and once the story art is in resources/Image/story, every slot's
// picture and the player's own pieces exist there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "story/story_art.h"

namespace fs = std::filesystem;
using namespace tisa::story;

namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path kResources = TISA_RESOURCE_DIR;

}  // namespace

TEST(StoryPictures, EveryPictureOfEveryStoryHasASlot) {
  std::set<std::string> slots;
  for (const StoryPicture& p : ReadPictureList(ReadFile(kResources / "Image/pictures.tsv"))) slots.insert(p.name);
  ASSERT_EQ(slots.size(), 51u);  // 41 backgrounds and 10 figures
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kResources / "Subtitle")) {
    if (entry.path().extension() != ".xml") continue;
    ++files;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
    for (pugi::xpath_node image : doc.select_nodes("//image"))
      for (const std::string& name : PictureNames(image.node().text().as_string()))
        EXPECT_TRUE(slots.count(name)) << entry.path().filename() << " asks for \"" << name << "\"";
  }
  EXPECT_GE(files, 50);  // every stage with a story, and the chapter stories
}

TEST(StoryPictures, TheStoryArtHoldsEveryPictureThePlayerShows) {
  const fs::path folder = kResources / kPictureFolder;
  if (!fs::exists(folder)) GTEST_SKIP() << "the story art is not in " << folder << " yet";
  std::vector<std::string> wanted{"fox4", "ui_textbox", "ui_skip", "ui_next", "ui_win_popup"};
  for (int chapter = 1; chapter <= 9; ++chapter) wanted.push_back("ui_chapter_" + std::to_string(chapter));
  for (const StoryPicture& p : ReadPictureList(ReadFile(kResources / "Image/pictures.tsv"))) wanted.push_back(p.name);
  for (const std::string& name : wanted)
    EXPECT_TRUE(fs::exists(folder / (name + ".svg")) || fs::exists(folder / (name + ".png"))) << name;
}
