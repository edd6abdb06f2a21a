#include "engine/ui/localization.h"

#include <algorithm>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tisa::engine {
namespace {

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    char next = text[i + 1];
    switch (next) {
      case 'n': out += '\n'; ++i; break;
      case 't': out += '\t'; ++i; break;
      case '\\': out += '\\'; ++i; break;
      default: out += c; break;  // an unknown escape stays as written
    }
  }
  return out;
}

std::string_view StripLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

}  // namespace

bool Localization::IsKnownLanguage(std::string_view name) const {
  if (known_.empty()) {
    // No list from the game: any plain name (it only ever names a table file).
    return !name.empty() && name.find_first_of("/\\.") == std::string_view::npos;
  }
  return std::find(known_.begin(), known_.end(), name) != known_.end();
}

StringTable ParseStringTable(std::string_view text, int* badLines) {
  StringTable table;
  int bad = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // byte-order mark
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = StripLineEnd(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) {
      ++bad;
      continue;
    }
    table[std::string(line.substr(0, tab))] = Unescape(line.substr(tab + 1));
  }
  if (badLines) *badLines = bad;
  return table;
}

Localization::Localization(std::optional<std::filesystem::path> tableFolder)
    : folder_(std::move(tableFolder)) {}

Localization& Localization::Shared() {
  static Localization shared;
  return shared;
}

bool Localization::SetLanguage(std::string_view name) {
  if (!IsKnownLanguage(name)) {
    LogWarning("unknown language name: " + std::string(name));
    return false;
  }
  if (current_ == name) return true;
  current_ = std::string(name);
  // A listener may add or remove listeners; walk a copy.
  std::vector<Listener> snapshot;
  for (auto& [id, listener] : listeners_) snapshot.push_back(listener);
  for (auto& listener : snapshot) listener(current_);
  return true;
}

int Localization::AddListener(Listener listener) {
  int id = nextListener_++;
  listeners_[id] = std::move(listener);
  return id;
}

void Localization::RemoveListener(int id) { listeners_.erase(id); }

const StringTable& Localization::Table(const std::string& language) {
  auto found = tables_.find(language);
  if (found != tables_.end()) return found->second;
  std::optional<std::string> text;
  if (folder_) {
    text = ReadWholeFile(*folder_ / (language + ".tsv"));
    if (!text) Log("string table not found: " + (*folder_ / (language + ".tsv")).string());
  } else if (auto file = FindResource("Localization/" + language, {".tsv"})) {
    text = ReadWholeFile(*file);
    if (!text) LogWarning("string table unreadable: " + file->string());
  } else {
    Log("string table not found: Localization/" + language);
  }
  StringTable table;
  if (text) {
    int bad = 0;
    table = ParseStringTable(*text, &bad);
    if (bad > 0)
      LogWarning("string table " + language + ": skipped " + std::to_string(bad) +
                 " line(s) without a key and a tab");
  }
  return tables_.emplace(language, std::move(table)).first->second;
}

std::string Localization::Get(std::string_view key) {
  std::string k(key);
  const StringTable& own = Table(current_);
  if (auto it = own.find(k); it != own.end()) return it->second;
  const StringTable& english = Table("English");
  if (auto it = english.find(k); it != english.end()) return it->second;
  if (reportedMissing_.insert(k).second) LogWarning("no interface text for key: " + k);
  return k;
}

bool Localization::Has(std::string_view key) {
  std::string k(key);
  return Table(current_).count(k) > 0 || Table("English").count(k) > 0;
}

void Localization::ReloadTables() { tables_.clear(); }

}  // namespace tisa::engine
