#pragma once
// The game's command line: tisa [--stage CODE] [--scene NAME] [--lang CODE] [--windowed]
// [--size WxH] [--data-dir DIR] [--headless] [--frames N] [--screenshot FILE] [--gpu]
// [--resources DIR] [--moves TOKENS] [--trace FILE] [--control 1|2|3] [--tester]
// [--record FILE | --replay FILE].

#include <optional>
#include <string>
#include <vector>

namespace tisa::app {

struct AppOptions {
  std::string stage;          // start this stage ("C1S1")
  std::string scene;          // open this scene instead of "01.Title"
  std::string lang;           // language code for this run ("eng")
  bool windowed = false;
  int width = 1280, height = 720;
  bool sizeGiven = false;     // --size was given (it wins over the stored window size)
  std::string dataDir;        // empty: the user's data folder
  std::string resourceDir;    // empty: the built-in resource folder
  bool headless = false;
  long frames = -1;           // stop after this many frames; -1: run until quit
  std::string screenshot;     // write the last frame here
  bool gpu = false;
  bool playMoves = false;     // --moves was given: play the stage headless
  std::string moves;          // headless play: move tokens ("3R 0D")
  std::string trace;          // with --moves: one JSON line per token here
  int control = 0;            // control scheme 1 auto-click, 2 click-and-click, 3 drag; 0: the game's
  bool tester = false;        // --tester: the testers' shortcuts (clear a stage with Space)
  std::string record;         // write this session's seed and inputs to this file
  std::string replay;         // play back a recorded session from this file
};

// Parses the arguments after the program name; nothing and a message in `error` when an
// option is unknown or its value is missing or malformed.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
std::string UsageText();

}  // namespace tisa::app
