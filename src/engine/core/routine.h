#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine Loading() {
//     co_await WaitSeconds(1.0f);
//     for (int i = 0; i < 100; ++i) { Fade(); co_await NextFrame(); }
//   }
//   StartCoroutine(Loading());
//
// Starting a routine runs it to its first wait at once. Waits: the next frame, N seconds
// of scaled game time, N frames, until a predicate holds, until another routine or a tween
// ends. The frame loop resumes waiting routines once per frame after the updates. A routine
// belongs to the component that started it and stops with it.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace tisa::engine {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, Seconds, Frames, Until, Routine, Tween } kind = Kind::NextFrame;
  float seconds = 0;
  int frames = 0;
  std::function<bool()> until;
  uint64_t routineId = 0;
  uint64_t tweenId = 0;
  int64_t sinceFrame = 0;  // frame in which the wait began; never resumed in that frame
  double startTime = 0;    // scaled game time when the wait began
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    bool done = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Starts suspended; StartCoroutine runs it to its first wait at once.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.promise().done; }
  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Awaitables. Each records what to wait for in the routine's promise.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitSeconds(float seconds);
WaitAwaiter WaitFrames(int frames);
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitRoutine(RoutineHandle routine);
WaitAwaiter WaitTween(uint64_t tweenId);

}  // namespace tisa::engine
