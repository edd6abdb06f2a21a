#pragma once
// Snow or rain over the board: a fixed number of flakes or streaks falling across the
// screen, each starting again at the top when it leaves the bottom.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class WeatherEffect : public engine::Component {
 public:
  std::string picture;
  float fallSpeed = 1;  // world units per second
  float drift = 0;      // sideways sway, world units per second
  int count = 40;
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> flakes_;
};

}  // namespace tisa::board
