#pragma once
// A recorded session: the seed, how the game was started, and every input with the frame it
// was fed before, as a versioned text file, so a session replayed at the fixed frame step
// ends in the same state.
//
//   tisa-replay 1
//   seed 12345
//   scene 01.Title
//   stage C1S1            (optional lines: the start options that change the game)
//   lang eng
//   size 1280x720
//   control 3
//   tester                (the testers' shortcuts were on)
//   12 down -1 960 540    (frame, input, its values: key-down KEY, key-up KEY,
//   12 up -1 960 540       down/move/up POINTER X Y, scroll AMOUNT, resize WIDTH HEIGHT)
//   end 300               (the number of frames the session ran)
//
// Frames count up from 0 and never go back; positions are written so that they read back
// to the same float exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/input.h"

namespace tisa::engine {

struct ReplayEntry {
  long frame = 0;
  InputRecord input;
};

struct Replay {
  uint32_t seed = 0;
  std::string scene;
  std::string stage, lang;
  int width = 0, height = 0;  // 0: not given
  int control = 0;            // the control scheme asked for; 0: not given
  bool tester = false;        // the testers' shortcuts were on
  std::vector<ReplayEntry> entries;
  long frames = 0;
};

// The file's text.
std::string FormatReplay(const Replay& replay);
// Reads a replay; nothing and a message naming the line when the text is not a replay of
// this version or is damaged.
std::optional<Replay> ParseReplay(const std::string& text, std::string* error);

}  // namespace tisa::engine
