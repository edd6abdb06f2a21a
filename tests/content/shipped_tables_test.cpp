// The interface string tables read through the engine's own reader: every language has a text
// for every key of keys.tsv and nothing else, no line the reader would skip, and the same
// {placeholders} as English (the numbered labels carry {n}).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/language.h"
#include "engine/ui/localization.h"

using namespace tisa::engine;

namespace {

const std::filesystem::path kTables = std::filesystem::path(TISA_RESOURCE_DIR) / "Localization";

StringTable Read(const std::string& name, int* badLines) {
  std::ifstream in(kTables / (name + ".tsv"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return ParseStringTable(text.str(), badLines);
}

std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[a-z0-9]+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

}  // namespace

TEST(ShippedTables, EveryLanguageHasEveryKeyWithEnglishPlaceholders) {
  int bad = 0;
  const StringTable meanings = Read("keys", &bad);
  ASSERT_GT(meanings.size(), 100u);
  const StringTable english = Read("English", &bad);
  // The scenes fill in a number here, so each language must have the place for it.
  for (const char* key : {"label.chapter", "label.stage", "popup.win.hints"})
    EXPECT_EQ(Placeholders(english.at(key)), std::multiset<std::string>{"{n}"}) << key;
  for (std::string_view language : tisa::game::kLangNames) {
    const std::string name(language);
    int badLines = 0;
    const StringTable table = Read(name, &badLines);
    EXPECT_EQ(badLines, 0) << name << ": lines the reader skips";
    EXPECT_EQ(table.size(), meanings.size()) << name;
    for (const auto& [key, meaning] : meanings) {
      auto text = table.find(key);
      if (text == table.end()) {
        ADD_FAILURE() << name << " has no text for " << key;
        continue;
      }
      EXPECT_FALSE(text->second.empty()) << name << " " << key;
      EXPECT_EQ(Placeholders(text->second), Placeholders(english.at(key))) << name << " " << key;
    }
  }
  EXPECT_EQ(bad, 0);
}
