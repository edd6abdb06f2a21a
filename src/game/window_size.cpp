/*
 * Looks up a width and height per setting, giving nothing outside 0 to 3; the applied sizes
 * override one entry and share the rest.
 */
#include "game/window_size.h"

namespace tisa::game {

std::optional<WindowSize> MenuWindowSize(int value) {
  switch (value) {
    case 0: return WindowSize{1280, 720};
    case 1: return WindowSize{1600, 900};
    case 2: return WindowSize{1920, 1080};
    case 3: return WindowSize{3840, 2160};
    default: return std::nullopt;
  }
}

std::optional<WindowSize> AppliedWindowSize(int value) {
  if (value == 1) return WindowSize{1680, 900};
  return MenuWindowSize(value);
}

}  // namespace tisa::game
