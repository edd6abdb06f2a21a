#include "engine/platform/settings_store.h"

#include <charconv>
#include <map>
#include <sstream>
#include <variant>

#include "engine/platform/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/safe_file.h"

namespace tisa::engine::PlayerPrefs {
namespace {

constexpr std::string_view kHeader = "tisa-settings 1";
using Value = std::variant<int, std::string>;

struct Store {
  bool loaded = false;
  std::map<std::string, Value, std::less<>> values;
};

Store& S() {
  static Store store;
  return store;
}

std::filesystem::path File() { return DataFolder() / "settings.txt"; }

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

// Parses the whole file; false when any line is malformed.
bool Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    size_t t1 = line.find('\t');
    size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos) return false;
    std::string kind = line.substr(0, t1);
    std::string key, value;
    if (!Unescape(std::string_view(line).substr(t1 + 1, t2 - t1 - 1), key)) return false;
    if (!Unescape(std::string_view(line).substr(t2 + 1), value)) return false;
    if (kind == "i") {
      int v = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
      if (ec != std::errc() || p != value.data() + value.size()) return false;
      values[key] = v;
    } else if (kind == "s") {
      values[key] = value;
    } else {
      return false;
    }
  }
  return true;
}

void Load() {
  Store& s = S();
  s.loaded = true;
  s.values.clear();
  std::error_code ec;
  if (!std::filesystem::exists(File(), ec)) return;
  auto text = ReadWholeFile(File());
  if (!text || !Parse(*text, s.values)) {
    s.values.clear();
    LogWarning("settings file unreadable: " + File().string() + "; starting from defaults");
    KeepAside(File());
  }
}

Store& Loaded() {
  if (!S().loaded) Load();
  return S();
}

void Save() {
  std::string out(kHeader);
  out += '\n';
  for (auto& [key, value] : Loaded().values) {
    if (auto* i = std::get_if<int>(&value))
      out += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
    else
      out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
  }
  WriteFileAtomically(File(), out);
}

}  // namespace

void SetInt(std::string_view key, int value) {
  Loaded().values[std::string(key)] = value;
  Save();
}

int GetInt(std::string_view key, int fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

void SetString(std::string_view key, std::string_view value) {
  Loaded().values[std::string(key)] = std::string(value);
  Save();
}

std::string GetString(std::string_view key, std::string_view fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  if (it == v.end()) return std::string(fallback);
  if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  return std::get<std::string>(it->second);
}

bool HasKey(std::string_view key) { return Loaded().values.count(key) != 0; }

void DeleteKey(std::string_view key) {
  auto& v = Loaded().values;
  if (auto it = v.find(key); it != v.end()) {
    v.erase(it);
    Save();
  }
}

void DeleteAll() {
  Loaded().values.clear();
  Save();
}

void Reload() { Load(); }

}  // namespace tisa::engine::PlayerPrefs
