#include "engine/platform/input_replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace tisa::engine {
namespace {

constexpr const char* kHeader = "tisa-replay 1";
constexpr int kMaxWindowSide = 16384;  // larger than any screen; a bigger size is damage

const char* KindName(InputRecord::Kind kind) {
  switch (kind) {
    case InputRecord::Kind::KeyDown: return "key-down";
    case InputRecord::Kind::KeyUp: return "key-up";
    case InputRecord::Kind::PointerDown: return "down";
    case InputRecord::Kind::PointerMove: return "move";
    case InputRecord::Kind::PointerUp: return "up";
    case InputRecord::Kind::Scroll: return "scroll";
    case InputRecord::Kind::WindowSize: return "resize";
  }
  return "?";
}

std::string Float(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

template <typename T>
bool Number(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool Finite(const std::string& s, float& out) {
  // from_chars for float is in GCC 11 and later; strtof keeps older compilers working too.
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

std::string FormatReplay(const Replay& r) {
  std::string out = std::string(kHeader) + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "scene " + r.scene + "\n";
  if (!r.stage.empty()) out += "stage " + r.stage + "\n";
  if (!r.lang.empty()) out += "lang " + r.lang + "\n";
  if (r.width > 0) out += "size " + std::to_string(r.width) + "x" + std::to_string(r.height) + "\n";
  if (r.control > 0) out += "control " + std::to_string(r.control) + "\n";
  if (r.tester) out += "tester\n";
  for (const ReplayEntry& e : r.entries) {
    out += std::to_string(e.frame) + " " + KindName(e.input.kind);
    switch (e.input.kind) {
      case InputRecord::Kind::KeyDown:
      case InputRecord::Kind::KeyUp: out += " " + std::to_string(e.input.code); break;
      case InputRecord::Kind::Scroll: out += " " + Float(e.input.amount); break;
      case InputRecord::Kind::WindowSize:
        out += " " + std::to_string(int(e.input.position.x)) + " " + std::to_string(int(e.input.position.y));
        break;
      default:
        out += " " + std::to_string(e.input.code) + " " + Float(e.input.position.x) + " " + Float(e.input.position.y);
    }
    out += "\n";
  }
  out += "end " + std::to_string(r.frames) + "\n";
  return out;
}

std::optional<Replay> ParseReplay(const std::string& text, std::string* error) {
  Replay r;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return std::optional<Replay>();
  };
  bool seed = false, scene = false, ended = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line.rfind("tisa-replay ", 0) != 0) return fail("not a tisa replay file");
      if (line != kHeader) return fail("replay version '" + line.substr(12) + "' is not 1");
      continue;
    }
    auto w = Words(line);
    if (w.empty()) continue;
    if (ended) return fail("text after the end line");
    if (w[0] == "seed") {
      if (w.size() != 2 || !Number(w[1], r.seed)) return fail("seed needs a number");
      seed = true;
    } else if (w[0] == "scene") {
      if (w.size() != 2) return fail("scene needs a name");
      r.scene = w[1];
      scene = true;
    } else if (w[0] == "stage" || w[0] == "lang") {
      if (w.size() != 2) return fail(w[0] + " needs a value");
      (w[0] == "stage" ? r.stage : r.lang) = w[1];
    } else if (w[0] == "size") {
      size_t x = w.size() == 2 ? w[1].find('x') : std::string::npos;
      if (x == std::string::npos || !Number(w[1].substr(0, x), r.width) || !Number(w[1].substr(x + 1), r.height) ||
          r.width <= 0 || r.height <= 0)
        return fail("size needs WIDTHxHEIGHT");
    } else if (w[0] == "control") {
      if (w.size() != 2 || !Number(w[1], r.control) || r.control < 1 || r.control > 3) return fail("control needs 1, 2 or 3");
    } else if (w[0] == "tester") {
      if (w.size() != 1) return fail("tester takes no value");
      r.tester = true;
    } else if (w[0] == "end") {
      if (w.size() != 2 || !Number(w[1], r.frames) || r.frames < 0) return fail("end needs a frame count");
      if (!r.entries.empty() && r.entries.back().frame >= r.frames) return fail("the end comes before the last input");
      ended = true;
    } else {
      ReplayEntry e;
      if (!Number(w[0], e.frame) || e.frame < 0) return fail("'" + w[0] + "' is neither a frame number nor a known line");
      if (!r.entries.empty() && e.frame < r.entries.back().frame) return fail("frames go back");
      if (w.size() < 2) return fail("an input needs a kind");
      const std::string& kind = w[1];
      using K = InputRecord::Kind;
      if (kind == "key-down" || kind == "key-up") {
        e.input.kind = kind == "key-down" ? K::KeyDown : K::KeyUp;
        if (w.size() != 3 || !Number(w[2], e.input.code)) return fail(kind + " needs a key code");
      } else if (kind == "down" || kind == "move" || kind == "up") {
        e.input.kind = kind == "down" ? K::PointerDown : kind == "move" ? K::PointerMove : K::PointerUp;
        if (w.size() != 5 || !Number(w[2], e.input.code) || !Finite(w[3], e.input.position.x) ||
            !Finite(w[4], e.input.position.y))
          return fail(kind + " needs a pointer and a position");
      } else if (kind == "scroll") {
        e.input.kind = K::Scroll;
        if (w.size() != 3 || !Finite(w[2], e.input.amount)) return fail("scroll needs an amount");
      } else if (kind == "resize") {
        e.input.kind = K::WindowSize;
        int width = 0, height = 0;
        if (w.size() != 4 || !Number(w[2], width) || !Number(w[3], height) || width < 1 || height < 1 ||
            width > kMaxWindowSide || height > kMaxWindowSide)
          return fail("resize needs a width and a height in pixels");
        e.input.position = {float(width), float(height)};
      } else {
        return fail("unknown input '" + kind + "'");
      }
      r.entries.push_back(e);
    }
  }
  if (number == 0) return fail("the file is empty");
  if (!seed || !scene) return fail("the seed or the first scene is missing");
  if (!ended) return fail("the end line is missing (the file is cut short)");
  return r;
}

}  // namespace tisa::engine
