#include "menus/window_memory.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings_store.h"
#include "game/run_options.h"
#include "game/settings_keys.h"
#include "game/window_size.h"

namespace tisa::menus {
using namespace engine;

bool WindowMemory::StoredFullScreen(bool fallback) {
  if (!PlayerPrefs::HasKey(kFullScreenKey)) return fallback;
  return PlayerPrefs::GetString(kFullScreenKey) == "true";
}

void WindowMemory::Apply(int resolution, bool fullScreen) {
  const game::RunOptions& run = game::GetRunOptions();
  if (run.sizeGiven || run.windowed) {
    Log("window: the command line's choice stays for this run");
    return;
  }
  auto size = game::AppliedWindowSize(resolution);
  if (!size) {
    LogWarning("no window size " + std::to_string(resolution));
    return;
  }
  Screen::SetResolution(size->width, size->height, fullScreen);
}

void WindowMemory::ApplyStored(bool fullScreen) {
  if (!PlayerPrefs::HasKey(game::settings::kResolution))
    PlayerPrefs::SetInt(game::settings::kResolution, game::settings::kResolutionDefault);
  Apply(PlayerPrefs::GetInt(game::settings::kResolution, game::settings::kResolutionDefault),
        StoredFullScreen(fullScreen));
}

void WindowMemory::Start() {
  last_ = Screen::fullScreen();
  seen_ = true;
}

void WindowMemory::Update() {
  bool now = Screen::fullScreen();
  if (seen_ && now != last_) {
    PlayerPrefs::SetString(kFullScreenKey, now ? "true" : "false");
    Log(std::string("window: full screen ") + (now ? "on" : "off") + " kept");
  }
  last_ = now;
  seen_ = true;
}

}  // namespace tisa::menus
