#pragma once
// The localisation service: the current interface language (by name, "Korean" ...
// "Vietnamese"), listeners told when it changes, and the interface string tables.
//
// A table is resources/Localization/<LanguageName>.tsv, UTF-8, one `key<TAB>text` a line;
// lines starting with "#" and empty lines are skipped; in the text "\n", "\t" and "\\" stand
// for a line break, a tab and a backslash. Get(key) looks in the current language's table,
// then in the English one, and gives the key itself when neither has it (logged once a key).

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tisa::engine {


using StringTable = std::unordered_map<std::string, std::string>;

// Parses a table's text. A line without a tab, or with an empty key, is skipped and counted
// in `badLines` when given. A key given twice keeps its last text.
StringTable ParseStringTable(std::string_view text, int* badLines = nullptr);

class Localization {
 public:
  using Listener = std::function<void(const std::string& language)>;

  // Tables are read from `tableFolder` (default: the resource folder's Localization/).
  explicit Localization(std::optional<std::filesystem::path> tableFolder = std::nullopt);

  // The process-wide service the game's components share.
  static Localization& Shared();

  // The language names the game has tables for (the game owns the list and hands it over at
  // start). Once set, SetLanguage refuses any other name. Empty: any plain name.
  void SetKnownLanguages(std::vector<std::string> names) { known_ = std::move(names); }
  bool IsKnownLanguage(std::string_view name) const;

  // Makes `name` current and tells the listeners when it differs from the current one.
  // An unknown name is logged and changes nothing (false).
  bool SetLanguage(std::string_view name);
  // The current language's name; "English" until one is set.
  const std::string& CurrentLanguage() const { return current_; }

  // Adds a listener called after every change of language; returns an id to remove it by.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // The text for `key` in the current language (see the top of this file for fallbacks).
  std::string Get(std::string_view key);
  // True when the current language's table or the English one has `key`.
  bool Has(std::string_view key);

  // Forgets the loaded tables, so they are read again on next use (after an edit).
  void ReloadTables();

 private:
  std::vector<std::string> known_;
  const StringTable& Table(const std::string& language);

  std::optional<std::filesystem::path> folder_;
  std::string current_ = "English";
  std::map<std::string, StringTable> tables_;
  std::map<int, Listener> listeners_;
  int nextListener_ = 1;
  std::set<std::string> reportedMissing_;
};

}  // namespace tisa::engine
