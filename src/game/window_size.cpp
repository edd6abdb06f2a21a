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

// The same sizes everywhere: 1 is 1600 x 900, the 16:9 size (not 1680 x 900).
std::optional<WindowSize> AppliedWindowSize(int value) { return MenuWindowSize(value); }

}  // namespace tisa::game
