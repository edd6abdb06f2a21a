/*
 * Builds the JSON text by hand, appending to a single string in a fixed key order. Chapter lists
 * become nested arrays of numbers, and only the two stage codes need quoting and escaping;
 * isFirstPlay is left out.
 */
#include "game/user_data_json.h"

#include <cstdio>

namespace tisa::game {
namespace {

// An empty list gives "[]"; two chapters with stars 3, 1 and 0 give "[[3, 1], [0]]".
void AppendChapters(std::string& json, const std::vector<UserData::Chapter>& chapters) {
  json += '[';
  for (std::size_t c = 0; c < chapters.size(); ++c) {
    if (c) json += ", ";
    json += '[';
    const auto& stages = chapters[c].stageList;
    for (std::size_t s = 0; s < stages.size(); ++s) {
      if (s) json += ", ";
      json += std::to_string(stages[s].starCount);
    }
    json += ']';
  }
  json += ']';
}

void AppendQuoted(std::string& json, const std::string& text) {
  json += '"';
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      json += escaped;
    } else {
      json += c;
    }
  }
  json += '"';
}

}  // namespace

std::string UserDataToJson(const UserData& data) {
  std::string json = "{\n  \"chapterList\": ";
  AppendChapters(json, data.chapterList);
  json += ",\n  \"clearStage\": ";
  AppendQuoted(json, data.clearStage);
  json += ",\n  \"bonusChapterList\": ";
  AppendChapters(json, data.bonusChapterList);
  json += ",\n  \"clearBonus\": ";
  AppendQuoted(json, data.clearBonus);
  json += ",\n  \"isEnd\": ";
  json += data.isEnd ? "true" : "false";
  json += ",\n  \"currentDLCStage\": ";
  json += std::to_string(data.currentDLCStage);
  json += "\n}\n";
  return json;
}

}  // namespace tisa::game
