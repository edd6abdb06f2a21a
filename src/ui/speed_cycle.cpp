#include "ui/speed_cycle.h"

namespace tisa::ui {

std::optional<SpeedStep> NextSpeed(int stored) {
  switch (stored) {
    case 7: return SpeedStep{20, 1, 2, "RightWalk", true, {}, false};
    case 20: return SpeedStep{200, 2, 3, "RightRun", true, {}, false};
    case 200: return SpeedStep{7, 0, 1, "RightRun", false, "RightWalk", true};
    default: return std::nullopt;
  }
}

Joke JokeFor(int presses) {
  if (presses >= 20) return Joke::Leave;
  if (presses > 11) return Joke::Stop;
  if (presses > 5) return Joke::Tired;
  return Joke::None;
}

std::string_view JokeKey(Joke joke) {
  switch (joke) {
    case Joke::Tired: return "bubble.tired";
    case Joke::Stop: return "bubble.stop";
    case Joke::Leave: return "bubble.leave";
    case Joke::None: break;
  }
  return {};
}

}  // namespace tisa::ui
