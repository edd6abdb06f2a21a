#pragma once
// The story's pictures as the player lays them out: the list of pictures.tsv (backgrounds
// fill the screen; figures stand on the floor, the heroine on the left, the others on the
// right) and the picture names of a cut scene.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tisa::story {

// The story's pictures live in "Image/story/".
inline constexpr std::string_view kPictureFolder = "Image/story/";

struct StoryPicture {
  std::string name;      // resource kPictureFolder + name
  bool figure = false;   // a figure on transparent ground (else a background)
  float x = 0;           // a figure's centre, design pixels from the screen's centre
};

// Reads the rows of pictures.tsv ("name<TAB>W x H<TAB>..."; "#" lines are comments).
// Rows whose size is not "1920 x 1080" are figures.
std::vector<StoryPicture> ReadPictureList(std::string_view tsv);

// The picture names of a cut scene's "a,b,c" key, blanks trimmed, empty names dropped.
std::vector<std::string> PictureNames(std::string_view imgName);

// The picture a slot shows for a story: Hodu grows her fourth tail in C6S9's closing story,
// so the "fox" slot shows "fox4" there and in every story of chapters 7 to 9.
// `story` is the story's name (a stage code or a chapter story "C7AS").
std::string SlotPicture(std::string_view slot, std::string_view story, bool closingStory);

}  // namespace tisa::story
