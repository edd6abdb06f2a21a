#include "app/command_line.h"

#include "game/scene_names.h"
#include "game/stage_code.h"
#include "game/stage_map.h"

#include <charconv>

namespace tisa::app {
namespace {

// The whole text must be a number: "12x" stops at the x and is refused, as are an empty text and a
// leading space or plus sign.
bool ParseLong(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseSize(const std::string& s, int& w, int& h) {
  // Splits at the first x, so "1280x720x2" leaves "720x2" for the height and is refused. Width and
  // height are written only after both pass the limits, which also keep them within int.
  size_t x = s.find('x');
  long lw = 0, lh = 0;
  if (x == std::string::npos || !ParseLong(s.substr(0, x), lw) || !ParseLong(s.substr(x + 1), lh)) return false;
  if (lw < 160 || lh < 90 || lw > 16384 || lh > 16384) return false;
  w = int(lw);
  h = int(lh);
  return true;
}

}  // namespace

std::string UsageText() {
  return "usage: tisa [--stage CODE] [--scene NAME] [--lang CODE] [--windowed] [--size WxH]\n"
         "            [--data-dir DIR] [--resources DIR] [--headless] [--frames N]\n"
         "            [--screenshot FILE] [--gpu] [--moves TOKENS] [--trace FILE] [--control 1|2|3]\n"
         "            [--tester] [--record FILE | --replay FILE]\n";
}

std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
  AppOptions o;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<AppOptions>();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--windowed") o.windowed = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--gpu") o.gpu = true;
    else if (a == "--tester") o.tester = true;
    else if (a == "--stage") {
      if (!value(o.stage)) return fail("--stage needs a stage code");
      auto code = game::ParseStageCode(o.stage);
      if (!code || !game::IsPlayableStage(*code) || game::FormatStageCode(*code) != o.stage)
        return fail("--stage " + o.stage + ": not a stage of the game (C1S1..C9S9, C9S0, B1S1..B3S9, D1S1..D4S9)");
    } else if (a == "--scene") {
      if (!value(o.scene)) return fail("--scene needs a scene name");
      bool known = o.scene == game::scene::TestScenePaAlias;
      for (std::string_view name : game::scene::kAll) known = known || name == o.scene;
      if (!known) return fail("--scene " + o.scene + ": no scene of that name");
    }
    else if (a == "--lang") { if (!value(o.lang)) return fail("--lang needs a language code"); }
    else if (a == "--data-dir") { if (!value(o.dataDir)) return fail("--data-dir needs a folder"); }
    else if (a == "--resources") { if (!value(o.resourceDir)) return fail("--resources needs a folder"); }
    else if (a == "--moves") {
      if (!value(o.moves)) return fail("--moves needs move tokens, for example \"3R 0D\"");
      o.playMoves = true;
    }
    else if (a == "--control") {
      long c = 0;
      if (!value(v) || !ParseLong(v, c) || c < 1 || c > 3) return fail("--control needs 1 (auto-click), 2 (click-and-click) or 3 (drag)");
      o.control = int(c);
    }
    else if (a == "--trace") { if (!value(o.trace)) return fail("--trace needs a file name"); }
    else if (a == "--screenshot") { if (!value(o.screenshot)) return fail("--screenshot needs a file name"); }
    else if (a == "--record") { if (!value(o.record)) return fail("--record needs a file name"); }
    else if (a == "--replay") { if (!value(o.replay)) return fail("--replay needs a file name"); }
    else if (a == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height)) return fail("--size needs WIDTHxHEIGHT, for example 1280x720");
      o.windowed = true;
      o.sizeGiven = true;
    } else if (a == "--frames") {
      if (!value(v) || !ParseLong(v, o.frames) || o.frames < 1) return fail("--frames needs a positive number");
    } else {
      return fail("unknown option: " + a);
    }
  }
  if (o.playMoves && o.stage.empty()) return fail("--moves needs --stage CODE");
  if (!o.trace.empty() && !o.playMoves) return fail("--trace goes with --moves");
  if (!o.record.empty() && !o.replay.empty()) return fail("--record and --replay cannot go together");
  return o;
}

}  // namespace tisa::app
