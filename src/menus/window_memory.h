#pragma once
// The window size and full-screen choice kept across runs: the size by "Resolution" (0 to
// 3) and the mode under "isFullScreen" ("true"/"false"). A size or a window asked for on
// the command line wins for that run. WindowMemory, on a scene object, also keeps a
// full-screen switch made with F11 or Alt+Enter.

#include "engine/core/component.h"

namespace tisa::menus {

inline constexpr const char* kFullScreenKey = "isFullScreen";

class WindowMemory : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Applies the stored size (stores 2 when missing) with the stored mode, else `fullScreen`.
  static void ApplyStored(bool fullScreen);
  // Applies a size chosen in the settings (full screen as stored, else as asked).
  static void Apply(int resolution, bool fullScreen);
  // The stored full-screen choice, `fallback` when none is stored.
  static bool StoredFullScreen(bool fallback);

 private:
  bool seen_ = false;
  bool last_ = false;
};

}  // namespace tisa::menus
