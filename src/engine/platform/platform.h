#pragma once
// The window (or, headless, a window of the dummy video driver that shows nothing), the renderer, and the events of the
// operating system turned into engine input. The 1920 x 1080 design canvas is letterboxed
// into any window size. F11 and Alt+Enter toggle full screen.

#include <SDL.h>

#include <memory>
#include <string>

namespace tisa::engine {

class Input;
class EventSystem;
class Renderer;

struct PlatformOptions {
  bool headless = false;    // nothing shows: draw into a dummy window (1920 x 1080 unless windowed)
  bool windowed = false;    // start in a window rather than full screen
  int width = 1280, height = 720;
  bool gpu = false;         // use the accelerated renderer (default: software, fastest without a GPU)
  std::string title = "Tisa";
};

class Platform {
 public:
  Platform() = default;
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  static Platform* Current();

  // Opens the window and the renderer; false (logged) when that is impossible.
  bool Init(const PlatformOptions& options);
  SDL_Renderer* renderer() const { return renderer_; }
  bool headless() const { return options_.headless; }

  // Turns pending events into input; false once the player asked to quit.
  bool PollEvents(Input& input, EventSystem& events);
  void Present();

  // Screen requests (the game makes them): size in pixels and full screen. Headless runs keep
  // their window as it is.
  void SetResolution(int width, int height, bool fullScreen);
  // The window takes this size, as when the player drags its border (headless too); the
  // size change reaches the input with the next events.
  void ResizeWindow(int width, int height);
  void ToggleFullscreen();
  bool fullScreen() const { return fullScreen_; }
  int width() const;
  int height() const;
  // Output pixels per design pixel (the letterbox scale).
  float windowScale() const;

 private:
  void HandleWindowKeys(const SDL_Event& e);
  PlatformOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fullScreen_ = false;
  int requestedWidth_ = 1920, requestedHeight_ = 1080;
  bool sdlStarted_ = false;
};

// The screen as game code asks about it.
namespace Screen {
int width();
int height();
bool fullScreen();
void SetResolution(int width, int height, bool fullScreen);
}  // namespace Screen

}  // namespace tisa::engine
