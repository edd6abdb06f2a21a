#pragma once
// Scenes by name: each name has a builder that creates the scene's objects. Aliases let
// two names open the same scene.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tisa::engine {

class World;

class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;

  // The names a game may register (its one table of scene names). Once set, registering or
  // aliasing any other name is refused with a log line. Empty (the default): any name.
  void SetAllowedNames(std::vector<std::string> names);
  // Registers (or replaces) the builder of a scene; false (and logged) when refused.
  bool Register(std::string name, Builder builder);
  // `alias` opens the scene `name`.
  bool Alias(std::string alias, std::string name);
  bool Has(std::string_view name) const;
  // The registered name that `name` stands for (itself when it is not an alias).
  std::string CanonicalName(std::string_view name) const;
  // Builds the scene's objects into `world`; logs and builds nothing for an unknown name.
  void Build(std::string_view name, World& world) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, std::string, std::less<>> aliases_;
  std::vector<std::string> allowed_;
  bool Allowed(std::string_view name) const;
};

}  // namespace tisa::engine
