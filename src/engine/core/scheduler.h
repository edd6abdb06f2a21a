#pragma once
// The routines and delayed calls of a world: which are waiting, for what, and resuming or
// calling them once per frame after the updates. Each belongs to a component (by id) and
// ends with it. Components reach it through their own StartCoroutine and Invoke.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace tisa::engine {

class Component;
class World;

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Takes a routine and runs it to its first wait now.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Component* owner);
  bool IsRoutineRunning(RoutineHandle handle) const;
  // Resumes every routine whose wait is over (not those that began waiting this frame).
  void RunRoutines();

  void ScheduleInvoke(Component* owner, std::string name, float delaySeconds, std::string arg = {});
  void CancelInvokes(const Component* owner, std::string_view name = {});
  bool IsInvoking(const Component* owner, std::string_view name) const;
  // Calls every delayed method that is due.
  void RunInvokes();

 private:
  struct RoutineEntry {
    uint64_t id;
    uint64_t ownerId;
    Routine::Handle handle;
    bool dead = false;
  };
  struct InvokeEntry {
    uint64_t ownerId;
    Component* owner;
    std::string name;
    double due;
    std::string arg;
    bool dead = false;
  };
  bool WaitIsOver(RoutineEntry& entry);

  World& world_;
  std::vector<RoutineEntry> routines_;
  std::vector<InvokeEntry> invokes_;
  uint64_t nextRoutineId_ = 1;
};

}  // namespace tisa::engine
