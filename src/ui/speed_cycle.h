#pragma once
// The speed button: the walking speed cycles 7 -> 20 -> 200 -> 7, with the little runner's
// state and playback speed for each; and what the runner says when the button is pressed
// too often in one visit.

#include <optional>
#include <string_view>

namespace tisa::ui {

struct SpeedStep {
  int next = 7;            // new "Speed" and walking speed
  int picture = 0;         // speed button picture: 0 normal, 1 faster, 2 fastest
  float runnerSpeed = 1;   // playback speed of the runner
  // The runner's bools to set (name, value), in order.
  std::string_view firstBool;
  bool firstValue = false;
  std::string_view secondBool;  // empty: none
  bool secondValue = false;
};

// The step for the stored speed; nothing for a value that is not 7, 20 or 200.
std::optional<SpeedStep> NextSpeed(int stored);

enum class Joke { None, Tired, Stop, Leave };

// The runner's answer after `presses` presses in one visit: more than 5 tired, more than 11
// "stop it", 20 or more she leaves for the endless mode.
Joke JokeFor(int presses);
// The bubble's string-table key for a joke (empty for none).
std::string_view JokeKey(Joke joke);

}  // namespace tisa::ui
