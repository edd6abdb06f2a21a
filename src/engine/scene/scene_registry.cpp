#include "engine/scene/scene_registry.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tisa::engine {

void SceneRegistry::SetAllowedNames(std::vector<std::string> names) { allowed_ = std::move(names); }

bool SceneRegistry::Allowed(std::string_view name) const {
  if (allowed_.empty()) return true;
  return std::find(allowed_.begin(), allowed_.end(), name) != allowed_.end();
}

bool SceneRegistry::Register(std::string name, Builder builder) {
  if (!Allowed(name)) {
    LogError("scene '" + name + "' is not in the table of scene names: not registered");
    return false;
  }
  builders_[std::move(name)] = std::move(builder);
  return true;
}

bool SceneRegistry::Alias(std::string alias, std::string name) {
  if (!Allowed(alias) || !Allowed(name)) {
    LogError("scene alias '" + alias + "' -> '" + name + "' is not in the table of scene names: not registered");
    return false;
  }
  aliases_[std::move(alias)] = std::move(name);
  return true;
}

std::string SceneRegistry::CanonicalName(std::string_view name) const {
  auto it = aliases_.find(name);
  return it != aliases_.end() ? it->second : std::string(name);
}

bool SceneRegistry::Has(std::string_view name) const { return builders_.count(CanonicalName(name)) != 0; }

void SceneRegistry::Build(std::string_view name, World& world) const {
  auto it = builders_.find(CanonicalName(name));
  if (it == builders_.end()) {
    LogError("no scene named '" + std::string(name) + "'");
    return;
  }
  it->second(world);
}

std::vector<std::string> SceneRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, b] : builders_) out.push_back(name);
  return out;
}

}  // namespace tisa::engine
