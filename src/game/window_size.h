#pragma once
// Window sizes by the "Resolution" setting (0 to 3): 1280 x 720, 1600 x 900, 1920 x 1080,
// 3840 x 2160, the same for the main menu's drop-down and the screens that apply the value.

#include <optional>

namespace tisa::game {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The size the main menu's drop-down requests for `value`.
std::optional<WindowSize> MenuWindowSize(int value);

// The size the chapter select and the board apply for the stored `value`.
std::optional<WindowSize> AppliedWindowSize(int value);

}  // namespace tisa::game
