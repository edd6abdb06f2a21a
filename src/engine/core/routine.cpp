#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tisa::engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("routine failed: ") + e.what());
  } catch (...) {
    LogError("routine failed");
  }
  done = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  if (World::HasCurrent()) {
    wait.sinceFrame = World::Current().frameCount();
    wait.startTime = World::Current().time().time;
  }
  h.promise().wait = std::move(wait);
}

namespace {
RoutineWait Wait(RoutineWait::Kind kind) {
  RoutineWait w;
  w.kind = kind;
  return w;
}
}  // namespace

WaitAwaiter NextFrame() { return {Wait(RoutineWait::Kind::NextFrame)}; }

WaitAwaiter WaitSeconds(float seconds) {
  RoutineWait w = Wait(RoutineWait::Kind::Seconds);
  w.seconds = seconds;
  return {std::move(w)};
}

WaitAwaiter WaitFrames(int frames) {
  RoutineWait w = Wait(RoutineWait::Kind::Frames);
  w.frames = frames;
  return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  RoutineWait w = Wait(RoutineWait::Kind::Until);
  w.until = std::move(predicate);
  return {std::move(w)};
}

WaitAwaiter WaitRoutine(RoutineHandle routine) {
  RoutineWait w = Wait(RoutineWait::Kind::Routine);
  w.routineId = routine.id;
  return {std::move(w)};
}

WaitAwaiter WaitTween(uint64_t tweenId) {
  RoutineWait w = Wait(RoutineWait::Kind::Tween);
  w.tweenId = tweenId;
  return {std::move(w)};
}

}  // namespace tisa::engine
