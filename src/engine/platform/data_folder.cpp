#include "engine/platform/data_folder.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace tisa::engine {
namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path UserFolder() {
  char* pref = SDL_GetPrefPath("TisaStudio", "Tisa");
  std::filesystem::path p = pref ? pref : "tisa-data";
  SDL_free(pref);
  return p;
}

}  // namespace

void SetDataFolder(const std::filesystem::path& folder) {
  std::filesystem::path p = folder.empty() ? UserFolder() : folder;
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  if (ec) LogError("cannot create data folder " + p.string() + ": " + ec.message());
  // No trailing separator.
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  Folder() = s;
}

const std::filesystem::path& DataFolder() {
  if (Folder().empty()) SetDataFolder({});
  return Folder();
}

}  // namespace tisa::engine
