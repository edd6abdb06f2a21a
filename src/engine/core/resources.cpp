#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace tisa::engine {
namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root = TISA_DEFAULT_RESOURCE_DIR;
  return root;
}

bool IsSafeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

}  // namespace

void SetResourceRoot(const std::filesystem::path& root) { Root() = root; }
const std::filesystem::path& ResourceRoot() { return Root(); }

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment)
      if (!IsSafeChar(c)) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> FindResource(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions) {
  if (!IsSafeResourcePath(path)) {
    LogWarning("refused resource path outside the resource folder: " + std::string(path));
    return std::nullopt;
  }
  for (std::string_view ext : extensions) {
    std::filesystem::path file = Root() / (std::string(path) + std::string(ext));
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

std::optional<std::string> LoadTextResource(std::string_view path) {
  auto file = FindResource(path, {".xml", ".txt", ".srt", ".tsv", ""});
  if (!file) {
    Log("text resource not found: " + std::string(path));
    return std::nullopt;
  }
  auto text = ReadWholeFile(*file);
  if (!text) LogWarning("text resource unreadable: " + file->string());
  return text;
}

}  // namespace tisa::engine
