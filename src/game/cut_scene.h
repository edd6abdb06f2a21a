#pragma once
// One picture of a story with the lines shown over it, in file order.

#include <optional>
#include <string>
#include <vector>

#include "game/speech.h"

namespace tisa::game {

struct CutScene {
  std::string imgName;                                  // picture key (before the first "_")
  std::vector<Speech> textList;
  std::vector<std::optional<std::string>> behaviorList;  // one per line; empty when none
  std::optional<std::string> color;                     // colour of the group's first scene

  friend bool operator==(const CutScene&, const CutScene&) = default;
};

}  // namespace tisa::game
