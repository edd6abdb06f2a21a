#include "engine/platform/input.h"

namespace tisa::engine {

void Input::Feed(const InputRecord& r) {
  using K = InputRecord::Kind;
  switch (r.kind) {
    case K::KeyDown: KeyDown(Key(r.code)); break;
    case K::KeyUp: KeyUp(Key(r.code)); break;
    case K::PointerDown: PointerDown(r.code, r.position); break;
    case K::PointerMove: PointerMove(r.code, r.position); break;
    case K::PointerUp: PointerUp(r.code, r.position); break;
    case K::Scroll: Scroll(r.amount); break;
    case K::WindowSize: WindowResized(int(r.position.x), int(r.position.y)); break;
  }
}

void Input::WindowResized(int width, int height) {
  if (observer_) observer_({InputRecord::Kind::WindowSize, 0, {float(width), float(height)}, 0});
}

void Input::Scroll(float amount) {
  if (observer_) observer_({InputRecord::Kind::Scroll, 0, {}, amount});
  scroll_ += amount;
}

void Input::KeyDown(Key key) {
  if (observer_) observer_({InputRecord::Kind::KeyDown, int(key), {}, 0});
  if (held_.insert(key).second) down_.insert(key);
}

void Input::KeyUp(Key key) {
  if (observer_) observer_({InputRecord::Kind::KeyUp, int(key), {}, 0});
  if (held_.erase(key)) up_.insert(key);
}

void Input::PointerDown(int pointerId, Vector2 p) {
  if (observer_) observer_({InputRecord::Kind::PointerDown, pointerId, p, 0});
  events_.push_back({PointerEvent::Kind::Down, pointerId, p});
  if (pointerId < 0) {
    mouse_ = p;
    mouseHeld_ = true;
    mouseDown_ = true;
  } else {
    // A finger holds the mouse button as on phones, from the first finger down.
    if (touches_.empty() && !mouseHeld_) mouseDown_ = true;
    touches_.insert(pointerId);
    mouse_ = p;  // a touch also moves the pointer position, as on phones
    mouseHeld_ = true;
  }
}

void Input::PointerMove(int pointerId, Vector2 p) {
  if (observer_) observer_({InputRecord::Kind::PointerMove, pointerId, p, 0});
  events_.push_back({PointerEvent::Kind::Move, pointerId, p});
  mouse_ = p;
}

void Input::PointerUp(int pointerId, Vector2 p) {
  if (observer_) observer_({InputRecord::Kind::PointerUp, pointerId, p, 0});
  events_.push_back({PointerEvent::Kind::Up, pointerId, p});
  mouse_ = p;
  if (pointerId < 0) {
    mouseHeld_ = false;
    mouseUp_ = true;
  } else {
    // The button lets go only when the last finger lifts.
    if (touches_.erase(pointerId) && touches_.empty()) {
      mouseHeld_ = false;
      mouseUp_ = true;
    }
  }
}

void Input::EndFrame() {
  down_.clear();
  up_.clear();
  events_.clear();
  mouseDown_ = mouseUp_ = false;
  scroll_ = 0;
}

}  // namespace tisa::engine
