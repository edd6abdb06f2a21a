#pragma once
// One "Scene" element of a story file. The manager names this type Manager::StoryScene.

#include <array>
#include <optional>
#include <string>

#include "game/language.h"

namespace tisa::game {

struct StoryScene {
  std::optional<std::string> BackgroundName;  // "image": picture names, "_" suffix groups scenes
  std::optional<std::string> Behavior;        // "behavior": tagA,tagB/triggerA,triggerB
  std::optional<std::string> Voice;           // "voice": clip name under voice/
  std::optional<std::string> Color;           // "color": text colour name
  int Id = 0;                                 // the Scene element's first attribute
  std::array<std::string, kLangCount> Subtitle;  // one line per language, by Lang value

  friend bool operator==(const StoryScene&, const StoryScene&) = default;
};

}  // namespace tisa::game
