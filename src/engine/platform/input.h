#pragma once
// Keyboard and pointer state for the frame. The platform (or a test) feeds events; game code
// reads keys (down this frame, held, released this frame), the pointer position and the
// touch count. Mouse and touch are one kind of pointer (the mouse is pointer -1).
// Positions are screen positions in design pixels: (0, 0) bottom-left, (1920, 1080) top-right.
// Fingers hold the mouse button from the first finger down until the last one lifts.

#include <SDL_keycode.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/core/math.h"

namespace tisa::engine {

using Key = SDL_Keycode;  // SDLK_ESCAPE, SDLK_LEFT, SDLK_a ...

struct PointerEvent {
  enum class Kind { Down, Move, Up } kind;
  int pointerId;  // -1 mouse, 0.. touch fingers
  Vector2 position;
};

// One input as it arrived, for recording a session (see input_replay.h).
struct InputRecord {
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Scroll, WindowSize } kind;
  int code = 0;        // the key, or the pointer id
  Vector2 position;    // pointer inputs; the new width and height of a window size change
  float amount = 0;    // scroll
};

class Input {
 public:
  // Sees every input fed from now on (the platform's and a test's alike); empty: none.
  void SetObserver(std::function<void(const InputRecord&)> observer) { observer_ = std::move(observer); }
  // Feeds a recorded input as if it had just arrived.
  void Feed(const InputRecord& record);

  // --- fed by the platform or tests ---
  void KeyDown(Key key);
  void KeyUp(Key key);
  void PointerDown(int pointerId, Vector2 screenPosition);
  void PointerMove(int pointerId, Vector2 screenPosition);
  void PointerUp(int pointerId, Vector2 screenPosition);
  void Scroll(float amount);
  // The window now has this size in pixels (the platform has already changed it; replaying
  // one changes nothing here: whoever replays resizes the window).
  void WindowResized(int width, int height);
  // Clears the per-frame state (called by the frame loop at the end of a frame).
  void EndFrame();

  // --- read by game code ---
  bool GetKeyDown(Key key) const { return down_.count(key) != 0; }
  bool GetKey(Key key) const { return held_.count(key) != 0; }
  bool GetKeyUp(Key key) const { return up_.count(key) != 0; }
  bool anyKeyDown() const { return !down_.empty(); }
  Vector2 mousePosition() const { return mouse_; }
  bool GetMouseButton() const { return mouseHeld_; }
  bool GetMouseButtonDown() const { return mouseDown_; }
  bool GetMouseButtonUp() const { return mouseUp_; }
  int touchCount() const { return int(touches_.size()); }
  float scrollDelta() const { return scroll_; }
  // This frame's pointer events in arrival order (the event system consumes them).
  const std::vector<PointerEvent>& pointerEvents() const { return events_; }

 private:
  std::function<void(const InputRecord&)> observer_;
  std::set<Key> held_, down_, up_;
  std::set<int> touches_;
  std::vector<PointerEvent> events_;
  Vector2 mouse_;
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  float scroll_ = 0;
};

}  // namespace tisa::engine
