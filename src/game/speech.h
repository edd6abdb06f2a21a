#pragma once
// One line of a cut scene, in the current language.

#include <optional>
#include <string>

namespace tisa::game {

struct Speech {
  std::string SubtitleCaption;
  std::optional<std::string> Voice;
  std::optional<std::string> Color;

  friend bool operator==(const Speech&, const Speech&) = default;
};

}  // namespace tisa::game
