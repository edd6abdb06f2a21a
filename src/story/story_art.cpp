#include "story/story_art.h"

#include <map>

namespace tisa::story {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Where each figure stands: two or three share a page, so each has a place of its own.
float FigureX(std::string_view name) {
  static const std::map<std::string, float, std::less<>> places = {
      {"tisa", -560}, {"fox", 560},       {"leafling", 560}, {"dokkaebi", 190}, {"chorong", 180},
      {"rabbit", 170}, {"talisman", 500}, {"portal", 500},   {"houselord", 470}, {"tiger", 500}};
  auto it = places.find(name);
  return it == places.end() ? 480.0f : it->second;
}

}  // namespace

std::vector<StoryPicture> ReadPictureList(std::string_view tsv) {
  std::vector<StoryPicture> pictures;
  while (!tsv.empty()) {
    size_t end = tsv.find('\n');
    std::string_view line = tsv.substr(0, end);
    tsv = end == std::string_view::npos ? std::string_view{} : tsv.substr(end + 1);
    if (Trim(line).empty() || Trim(line).front() == '#') continue;
    size_t tab = line.find('\t');
    std::string_view name = Trim(line.substr(0, tab));
    if (name.empty()) continue;
    std::string_view rest = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
    std::string_view size = Trim(rest.substr(0, rest.find('\t')));
    StoryPicture picture;
    picture.name = std::string(name);
    picture.figure = size != "1920 x 1080";
    picture.x = picture.figure ? FigureX(name) : 0;
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

std::vector<std::string> PictureNames(std::string_view imgName) {
  std::vector<std::string> names;
  for (size_t start = 0; start <= imgName.size();) {
    size_t comma = imgName.find(',', start);
    std::string_view name = Trim(imgName.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!name.empty()) names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return names;
}

std::string SlotPicture(std::string_view slot, std::string_view story, bool closingStory) {
  if (slot != "fox" || story.size() < 2 || story[0] != 'C' || story[1] < '0' || story[1] > '9') return std::string(slot);
  int chapter = story[1] - '0';
  bool fourTails = chapter >= 7 || (story == "C6S9" && closingStory);
  return fourTails ? "fox4" : "fox";
}

}  // namespace tisa::story
