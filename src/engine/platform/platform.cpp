#include "engine/platform/platform.h"


#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/platform/input.h"
#include "engine/core/log.h"

namespace tisa::engine {
namespace {
Platform* g_current = nullptr;
}

Platform* Platform::Current() { return g_current; }

Platform::~Platform() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (g_current == this) g_current = nullptr;
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool Platform::Init(const PlatformOptions& options) {
  options_ = options;
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  // Touch is handled as its own pointer; no synthetic mouse events from it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!options.gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    LogError(std::string("cannot start video: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  g_current = this;
  if (options.headless) {
    // A window of the dummy video driver: nothing shows, but it has the window's size (so
    // letterboxing shows as it would) and changes size as a real window does.
    int w = options.windowed ? options.width : int(kDesignWidth);
    int h = options.windowed ? options.height : int(kDesignHeight);
    window_ = SDL_CreateWindow(options.title.c_str(), 0, 0, w, h, 0);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fullScreen_ = !options.windowed;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
      LogError(std::string("cannot open a window: ") + SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    Uint32 rflags = options.gpu ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    LogError(std::string("cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  return true;
}

int Platform::width() const {
  if (!window_) return requestedWidth_;
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Platform::height() const {
  if (!window_) return requestedHeight_;
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

float Platform::windowScale() const {
  int w = int(kDesignWidth), h = int(kDesignHeight);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return std::min(float(w) / kDesignWidth, float(h) / kDesignHeight);
}

void Platform::SetResolution(int width, int height, bool fullScreen) {
  requestedWidth_ = width;
  requestedHeight_ = height;
  fullScreen_ = fullScreen;
  // A headless run has no screen for the game's own size and mode choices to change.
  if (!window_ || options_.headless) return;
  // A window never grows past the display it is on.
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
    width = std::min(width, bounds.w);
    height = std::min(height, bounds.h);
  }
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullScreen) SDL_SetWindowSize(window_, width, height);
}

void Platform::ResizeWindow(int width, int height) {
  if (!window_) return;
  if (fullScreen_ && !options_.headless) {
    fullScreen_ = false;
    SDL_SetWindowFullscreen(window_, 0);
  }
  SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
}

void Platform::ToggleFullscreen() {
  fullScreen_ = !fullScreen_;
  if (window_ && !options_.headless) SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Platform::HandleWindowKeys(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return;
  bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
  if (e.key.keysym.sym == SDLK_F11 || altEnter) ToggleFullscreen();
}

bool Platform::PollEvents(Input& input, EventSystem& events) {
  events.windowScale = windowScale();
  SDL_Event e;
  bool running = true;
  auto toScreen = [](float lx, float ly) { return Vector2{lx, kDesignHeight - ly}; };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: running = false; break;
      case SDL_KEYDOWN:
        HandleWindowKeys(e);
        if (!e.key.repeat) input.KeyDown(e.key.keysym.sym);
        break;
      case SDL_KEYUP: input.KeyUp(e.key.keysym.sym); break;
      // With a logical size set, SDL gives mouse positions in design pixels already.
      case SDL_MOUSEMOTION: input.PointerMove(-1, toScreen(float(e.motion.x), float(e.motion.y))); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input.PointerDown(-1, toScreen(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.PointerUp(-1, toScreen(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEWHEEL: input.Scroll(float(e.wheel.y)); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.WindowResized(e.window.data1, e.window.data2);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int w = width(), h = height();
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(renderer_, int(e.tfinger.x * float(w)), int(e.tfinger.y * float(h)), &lx, &ly);
        int id = int(e.tfinger.fingerId & 0x7fffffff);
        Vector2 p = toScreen(lx, ly);
        if (e.type == SDL_FINGERDOWN) input.PointerDown(id, p);
        else if (e.type == SDL_FINGERUP) input.PointerUp(id, p);
        else input.PointerMove(id, p);
        break;
      }
      default: break;
    }
  }
  return running;
}

void Platform::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

namespace Screen {
int width() { return g_current ? g_current->width() : int(kDesignWidth); }
int height() { return g_current ? g_current->height() : int(kDesignHeight); }
bool fullScreen() { return g_current && g_current->fullScreen(); }
void SetResolution(int width, int height, bool fullScreen) {
  Log("screen: " + std::to_string(width) + " x " + std::to_string(height) + (fullScreen ? " full screen" : " windowed"));
  if (g_current) g_current->SetResolution(width, height, fullScreen);
}
}  // namespace Screen

}  // namespace tisa::engine
