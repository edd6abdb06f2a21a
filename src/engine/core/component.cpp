#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tisa::engine {

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }
const std::string& Component::name() const { return object_->name(); }
bool Component::CompareTag(std::string_view tag) const { return object_ && object_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) object_->world().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!object_ || destroyed_) return {};
  if (!object_->activeInHierarchy()) {
    Log("Coroutine couldn't be started because the object '" + object_->name() + "' is inactive");
    return {};
  }
  return object_->world().StartRoutine(this, std::move(routine));
}

bool Component::doomed() const { return destroyQueued_ || (object_ && object_->doomed()); }

void Component::StopCoroutine(RoutineHandle handle) {
  if (object_) object_->world().StopRoutine(handle);
}

void Component::StopAllCoroutines() {
  if (object_) object_->world().StopRoutinesOf(this);
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
  methods_[std::move(name)] = [m = std::move(method)](const std::string&) { m(); };
}

void Component::RegisterMethod(std::string name, std::function<void(const std::string&)> method) {
  methods_[std::move(name)] = std::move(method);
}

bool Component::HasMethod(std::string_view name) const { return methods_.count(std::string(name)) != 0; }

bool Component::CallMethod(std::string_view name, const std::string& arg) {
  auto it = methods_.find(std::string(name));
  if (it == methods_.end()) return false;
  auto method = it->second;  // the method may register others
  method(arg);
  return true;
}

void Component::Invoke(std::string_view name, float delaySeconds, std::string arg) {
  if (!HasMethod(name)) {
    LogError("Invoke of unknown method '" + std::string(name) + "' on " + (object_ ? object_->name() : "?"));
    return;
  }
  if (object_) object_->world().ScheduleInvoke(this, std::string(name), delaySeconds, std::move(arg));
}

void Component::CancelInvoke() {
  if (object_) object_->world().CancelInvokes(this);
}

void Component::CancelInvoke(std::string_view name) {
  if (object_) object_->world().CancelInvokes(this, name);
}

bool Component::IsInvoking(std::string_view name) const {
  return object_ && object_->world().IsInvoking(this, name);
}

}  // namespace tisa::engine
