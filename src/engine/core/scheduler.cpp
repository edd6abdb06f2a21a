#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "engine/core/world.h"

namespace tisa::engine {

Scheduler::~Scheduler() {
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
}

RoutineHandle Scheduler::StartRoutine(Component* owner, Routine routine) {
  if (routine.done()) return {};
  RoutineEntry entry{nextRoutineId_++, owner ? owner->id() : 0, routine.Release()};
  routines_.push_back(entry);
  // Its first step runs now; the entry exists already so the routine can stop itself.
  entry.handle.promise().wait.sinceFrame = world_.time().frameCount;
  entry.handle.resume();
  if (entry.handle.promise().done) StopRoutine({entry.id});
  return {entry.id};
}

void Scheduler::StopRoutine(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r.id == handle.id) r.dead = true;
}

void Scheduler::StopRoutinesOf(const Component* owner) {
  for (auto& r : routines_)
    if (r.ownerId == owner->id()) r.dead = true;
}

bool Scheduler::IsRoutineRunning(RoutineHandle handle) const {
  for (auto& r : routines_)
    if (r.id == handle.id) return !r.dead && !r.handle.promise().done;
  return false;
}

bool Scheduler::WaitIsOver(RoutineEntry& entry) {
  RoutineWait& w = entry.handle.promise().wait;
  if (world_.time().frameCount <= w.sinceFrame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return world_.time().time - w.startTime + 1e-6 >= w.seconds;
    case RoutineWait::Kind::Frames: return world_.time().frameCount - w.sinceFrame >= w.frames;
    case RoutineWait::Kind::Until: return !w.until || w.until();
    case RoutineWait::Kind::Routine: return !IsRoutineRunning({w.routineId});
    case RoutineWait::Kind::Tween: return !world_.tweens().IsActive(w.tweenId);
  }
  return true;
}

void Scheduler::RunRoutines() {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].dead) continue;
    if (routines_[i].ownerId && !world_.IsAlive(routines_[i].ownerId)) {
      routines_[i].dead = true;
      continue;
    }
    if (!WaitIsOver(routines_[i])) continue;
    Routine::Handle h = routines_[i].handle;  // the vector may grow while it runs
    h.resume();
    if (h.promise().done) routines_[i].dead = true;
  }
  std::erase_if(routines_, [](RoutineEntry& r) {
    if (!r.dead) return false;
    r.handle.destroy();
    return true;
  });
}

void Scheduler::ScheduleInvoke(Component* owner, std::string name, float delaySeconds, std::string arg) {
  invokes_.push_back({owner->id(), owner, std::move(name), world_.time().time + std::max(0.0f, delaySeconds), std::move(arg)});
}

void Scheduler::CancelInvokes(const Component* owner, std::string_view name) {
  for (auto& inv : invokes_)
    if (inv.ownerId == owner->id() && (name.empty() || inv.name == name)) inv.dead = true;
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
  for (auto& inv : invokes_)
    if (!inv.dead && inv.ownerId == owner->id() && inv.name == name) return true;
  return false;
}

void Scheduler::RunInvokes() {
  size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].dead || world_.time().time + 1e-6 < invokes_[i].due) continue;
    invokes_[i].dead = true;
    if (!world_.IsAlive(invokes_[i].ownerId)) continue;
    Component* owner = invokes_[i].owner;
    std::string name = invokes_[i].name;  // the vector may grow during the call
    std::string arg = invokes_[i].arg;
    if (!owner->destroyed() && !owner->doomed()) owner->CallMethod(name, arg);
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.dead; });
}

}  // namespace tisa::engine
