#include "curve.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace stagegen {

namespace {

// One line per slot, in play order. Chapter by chapter the story teaches:
// 1 plain rooms and the goal, the fox from C1S5; 2 little walls, bamboo from
// C2S5; 3 the dokkaebi (B) and the leaflings (F); 4 the talisman; 5 whirlpools
// (portals) and Chorong (G); 6 one-way rooms and blocked cells; 7 linked
// pairs; 8 clouds; 9 everything. Bonus chapters remix 1-3, 4-6 and 7-9, harder.
// Block-slide chapters: bars, then squares, clouds and fixed rooms.
const char* const kCurve[] = {
    "C1S1 3x2 h1 L2 m1 lesson",
    "C1S2 3x3 h1 L3 m2",
    "C1S3 3x3 h2 L3 m2",
    "C1S4 4x3 h2 L4 m3",
    "C1S5 3x3 h1 f L3 m2",
    "C1S6 4x3 h2 f L4 m3",
    "C1S7 4x3 h1 f L5 m3",
    "C1S8 4x4 h2 f L5 m4",
    "C1S9 4x4 h2 f L6 m4",

    "C2S1 3x3 h1 w1 L3 m3 lesson rain",
    "C2S2 4x3 h1 w1 L4 m3 rain",
    "C2S3 4x3 h2 w1 L5 m3 rain",
    "C2S4 4x4 h2 w2 L6 m4 rain",
    "C2S5 4x3 h2 s1 w1 L5 m3 rain",
    "C2S6 4x4 h2 s1 w1 L6 m4 rain",
    "C2S7 4x4 h2 s2 w1 f L7 m4 rain",
    "C2S8 4x4 h2 s2 w2 L7 m5 rain",
    "C2S9 5x4 h2 s2 w1 f L8 m5 rain",

    "C3S1 4x4 h2 B1 F1 L5 m3",
    "C3S2 4x4 h2 B1 F1 L6 m4",
    "C3S3 4x4 h2 B1 F1 w1 L6 m4",
    "C3S4 5x4 h2 B1 F1 L7 m5",
    "C3S5 5x4 h2 B1 F2 s1 L7 m5",
    "C3S6 5x4 h2 B1 F1 w1 f L8 m5",
    "C3S7 5x4 h2 B1 F2 w1 L8 m6",
    "C3S8 5x4 h3 B2 F1 s1 L9 m6",
    "C3S9 5x4 h3 B1 F2 w1 f L9 m6",

    "C4S1 4x4 h2 t L6 m6",
    "C4S2 4x4 h2 t B1 L7 m6",
    "C4S3 5x4 h2 t F1 L7 m6",
    "C4S4 5x4 h2 t B1 F1 L8 m6",
    "C4S5 5x4 h2 t w1 B1 L8 m6",
    "C4S6 5x4 h2 t s1 B1 F1 L9 m7",
    "C4S7 5x4 h2 t w1 F2 L9 m7",
    "C4S8 5x4 h3 t w1 B1 F1 L10 m7",
    "C4S9 5x4 h2 t s1 B1 F1 L10 m7",

    "C5S1 5x4 h2 p L6 m6",
    "C5S2 5x4 h2 p L7 m6",
    "C5S3 5x4 h2 p G1 L7 m6",
    "C5S4 5x4 h2 p G1 L8 m6",
    "C5S5 5x4 h2 p G1 w1 L8 m7",
    "C5S6 5x4 h2 p G1 F1 L9 m7",
    "C5S7 5x4 h2 p G1 t L10 m7",
    "C5S8 5x5 h2 p G1 B1 L10 m7",
    "C5S9 5x5 h3 p G1 w1 f L11 m8",

    "C6S1 5x4 h2 o1 L6 m6 snow",
    "C6S2 5x4 h2 o2 L7 m6 snow",
    "C6S3 5x4 h2 o1 x1 L7 m6 snow",
    "C6S4 5x4 h2 o1 x2 L8 m6 snow",
    "C6S5 5x4 h2 o2 x1 B1 F1 L8 m7 snow",
    "C6S6 5x4 h2 o1 x1 t L9 m7 snow",
    "C6S7 5x5 h2 o2 x1 p G1 L9 m7 snow",
    "C6S8 5x5 h2 o2 x2 w1 F1 L10 m7 snow",
    "C6S9 5x5 h2 o2 x1 s1 f L11 m8 snow",

    "C7S1 5x4 h2 k1 L7 m6",
    "C7S2 5x4 h2 k1 L7 m6",
    "C7S3 5x4 h2 k1 w1 L8 m6",
    "C7S4 5x4 h2 k2 L9 m7",
    "C7S5 5x4 h2 k1 B1 F1 L9 m7",
    "C7S6 5x5 h2 k1 o1 t L10 m7",
    "C7S7 5x5 h2 k2 x1 L10 m7",
    "C7S8 5x5 h2 k1 p G1 L11 m8",
    "C7S9 5x5 h3 k2 s1 f L12 m8",

    "C8S1 5x4 h2 c1 L7 m6 rain",
    "C8S2 5x4 h2 c2 L8 m6 rain",
    "C8S3 5x4 h2 c2 w1 L8 m7 rain",
    "C8S4 5x4 h2 c2 B1 F1 L9 m7 rain",
    "C8S5 5x5 h2 c2 k1 L10 m7 rain",
    "C8S6 5x5 h2 c2 t F1 L10 m7 rain",
    "C8S7 5x5 h2 c2 o1 x1 L11 m8 rain",
    "C8S8 6x4 h2 c2 p G1 L12 m8 rain",
    "C8S9 5x4 h2 c2 k1 f L12 m8 rain",

    "C9S1 6x4 h2 c1 k1 B1 F1 L8 m7",
    "C9S2 6x4 h2 w1 o1 t G1 L9 m7",
    "C9S3 6x4 h2 p G1 s1 c1 L9 m7",
    "C9S4 6x5 h3 k1 x1 f B1 L10 m8",
    "C9S5 6x5 h2 w2 o1 B1 F2 L11 m8",
    "C9S6 6x4 h2 t p G1 c1 L11 m8",
    "C9S7 6x4 h2 k1 o1 x1 t L12 m8",
    "C9S8 6x4 h2 f w1 c1 B1 F1 L12 m9",
    "C9S9 7x5 h2 p G1 k1 o1 t L13 m9",
    "C9S0 6x4 h2 f p G1 B1 F1 k1 c1 w1 L14 m10",

    "B1S1 5x4 h2 w1 f L8 m7",
    "B1S2 5x4 h2 s2 w1 L8 m7",
    "B1S3 5x4 h2 f B1 F1 L9 m7",
    "B1S4 5x4 h2 w2 B1 F1 L9 m7",
    "B1S5 5x4 h2 s1 w1 B1 F2 L10 m8",
    "B1S6 5x5 h2 f w2 L10 m8",
    "B1S7 5x5 h2 s2 B1 F1 L11 m8",
    "B1S8 5x5 h3 f w1 B1 F1 L11 m8",
    "B1S9 5x5 h3 f s1 B2 F1 L12 m9",

    "B2S1 5x4 h3 t w1 L9 m7",
    "B2S2 5x4 h2 p G1 L9 m7",
    "B2S3 5x4 h2 o2 x1 L10 m7",
    "B2S4 5x4 h2 t G1 L10 m8",
    "B2S5 5x5 h2 p o1 F1 L11 m8",
    "B2S6 5x5 h3 t x2 B1 L11 m8",
    "B2S7 5x5 h2 p G1 w1 L12 m8",
    "B2S8 6x4 h2 o2 t F1 L12 m9",
    "B2S9 6x5 h2 p G1 t x1 L13 m9",

    "B3S1 5x5 h2 k1 c1 L10 m8",
    "B3S2 5x5 h2 k2 w1 L10 m8",
    "B3S3 5x5 h2 c2 t L11 m8",
    "B3S4 6x4 h2 k1 p G1 L11 m8",
    "B3S5 6x5 h2 c2 f L12 m9",
    "B3S6 6x5 h2 k1 o1 B1 F1 L12 m9",
    "B3S7 6x5 h2 c2 x1 t G1 L13 m9",
    "B3S8 6x4 h2 k1 c1 f L13 m9",
    "B3S9 6x4 h2 c1 p G1 t L14 m10",

    "D1S1 4x4 H1 V1 L4 m3",
    "D1S2 4x4 H1 V1 L5 m3",
    "D1S3 4x4 H2 V1 L6 m4",
    "D1S4 4x4 H1 V2 L7 m4",
    "D1S5 5x4 H2 V1 L8 m5",
    "D1S6 5x4 H2 V2 L9 m5",
    "D1S7 5x4 H2 V2 r1 L10 m6",
    "D1S8 5x5 H2 V2 r1 L11 m6",
    "D1S9 5x5 H3 V2 r1 L12 m7",

    "D2S1 5x5 Q1 H1 V1 L10 m6",
    "D2S2 5x5 Q1 H2 V1 L11 m7",
    "D2S3 5x5 Q1 H1 V2 r1 L12 m7",
    "D2S4 5x5 Q2 H1 V1 L13 m8",
    "D2S5 6x5 Q1 H2 V2 L14 m8",
    "D2S6 6x5 Q2 H2 V1 r1 L15 m9",
    "D2S7 6x5 Q1 H2 V2 r1 L16 m9",
    "D2S8 6x5 Q2 H2 V2 L17 m10",
    "D2S9 6x5 Q2 H2 V2 r1 L18 m10",

    "D3S1 6x5 c2 H2 V2 r1 L12 m8",
    "D3S2 6x5 c2 Q1 H2 V2 L13 m8",
    "D3S3 6x5 c3 Q1 H2 V2 r1 L13 m9",
    "D3S4 6x6 c2 Q1 H3 V3 L14 m9",
    "D3S5 6x6 c3 Q1 H3 V2 r1 L14 m10",
    "D3S6 6x6 c3 Q1 H3 V3 L15 m10",
    "D3S7 7x5 c3 Q1 H3 V3 r1 L15 m11",
    "D3S8 7x5 c4 Q1 H3 V3 L16 m11",
    "D3S9 7x5 c4 Q2 H3 V3 r1 L17 m12",

    "D4S1 7x5 z1 Q1 H3 V3 r1 L14 m10",
    "D4S2 7x5 z1 Q1 H3 V3 c2 r1 L15 m10",
    "D4S3 7x6 z1 Q2 H3 V3 c1 r1 L15 m11",
    "D4S4 7x6 z2 Q1 H4 V3 c2 r1 L16 m11",
    "D4S5 7x6 z2 Q2 H3 V4 c1 r1 L16 m12",
    "D4S6 8x6 z2 Q2 H4 V3 c2 r1 L17 m12",
    "D4S7 8x6 z2 Q2 H3 V4 c2 r1 L17 m13",
    "D4S8 8x6 z3 Q2 H4 V4 c2 r1 L18 m13",
    "D4S9 8x6 z3 Q2 H4 V4 c3 r2 L19 m14",
};

int count_of(const std::string& tok, std::size_t from) {
  if (tok.size() == from) return 1;
  std::size_t used = 0;
  int v = std::stoi(tok.substr(from), &used);
  if (used != tok.size() - from || v < 0) throw std::runtime_error("bad count");
  return v;
}

}  // namespace

Slot parse_slot(const std::string& line) {
  std::istringstream in(line);
  Slot s;
  s.line = line;
  in >> s.code;
  if (s.code.size() != 4 || s.code[2] != 'S')
    throw std::runtime_error("curve line \"" + line + "\": bad stage code");
  s.board = s.code[0] == 'D' ? Board::Blocks : Board::Rooms;
  std::string size;
  in >> size;
  if (std::sscanf(size.c_str(), "%dx%d", &s.width, &s.height) != 2)
    throw std::runtime_error("curve line \"" + line + "\": bad size \"" + size + "\"");
  std::string tok;
  while (in >> tok) {
    try {
      if (tok == "lesson") { s.lesson = true; continue; }
      if (tok == "rain" || tok == "snow") { s.weather = tok; continue; }
      char c = tok[0];
      int n = count_of(tok, 1);
      bool rooms = s.board == Board::Rooms;
      switch (c) {
        case 'L': s.target = n; break;
        case 'm': s.min_length = n; break;
        case 'h': if (!rooms) throw std::runtime_error(""); s.holes = n; break;
        case 'f': if (!rooms) throw std::runtime_error(""); s.fox = true; break;
        case 't': if (!rooms) throw std::runtime_error(""); s.talisman = true; break;
        case 'p': if (!rooms) throw std::runtime_error(""); s.portal = true; break;
        case 'w': if (!rooms) throw std::runtime_error(""); s.little_walls = n; break;
        case 's': if (!rooms) throw std::runtime_error(""); s.stuck = n; break;
        case 'B': if (!rooms) throw std::runtime_error(""); s.monster_b = n; break;
        case 'F': if (!rooms) throw std::runtime_error(""); s.monster_f = n; break;
        case 'G': if (!rooms) throw std::runtime_error(""); s.monster_g = n; break;
        case 'o': if (!rooms) throw std::runtime_error(""); s.oneway = n; break;
        case 'x': if (!rooms) throw std::runtime_error(""); s.blocked = n; break;
        case 'k': if (!rooms) throw std::runtime_error(""); s.linked = n; break;
        case 'c': (rooms ? s.clouds : s.bclouds) = n; break;
        case 'H': if (rooms) throw std::runtime_error(""); s.hbars = n; break;
        case 'V': if (rooms) throw std::runtime_error(""); s.vbars = n; break;
        case 'Q': if (rooms) throw std::runtime_error(""); s.squares = n; break;
        case 'r': if (rooms) throw std::runtime_error(""); s.rooms = n; break;
        case 'z': if (rooms) throw std::runtime_error(""); s.fixed_rooms = n; break;
        default: throw std::runtime_error("");
      }
    } catch (const std::exception&) {
      throw std::runtime_error("curve line \"" + line + "\": bad token \"" + tok + "\"");
    }
  }
  return s;
}

std::string Slot::group() const {
  // The line without the stage code and the lengths: slots with the same pieces.
  std::istringstream in(line);
  std::string tok, out;
  in >> tok;
  while (in >> tok)
    if (tok[0] != 'L' && tok[0] != 'm' && tok != "lesson") out += tok + " ";
  return std::string(1, kind()) + std::to_string(chapter()) + " " + out;
}

std::string Slot::mechanics() const {
  std::string m;
  auto add = [&](bool on, const std::string& name, int n = 1) {
    if (!on) return;
    if (!m.empty()) m += ", ";
    m += n > 1 ? std::to_string(n) + " " + name : name;
  };
  if (board == Board::Rooms) {
    add(fox, "fox");
    add(little_walls > 0, "little wall", little_walls);
    add(stuck > 0, "bamboo", stuck);
    add(monster_b > 0, "B", monster_b);
    add(monster_f > 0, "F", monster_f);
    add(talisman, "talisman");
    add(portal, "portals");
    add(monster_g > 0, "G", monster_g);
    add(oneway > 0, "one-way", oneway);
    add(blocked > 0, "blocked", blocked);
    add(linked > 0, "linked", linked);
    add(clouds > 0, "cloud", clouds);
    if (m.empty()) m = "rooms";
  } else {
    add(hbars > 0, "H bar", hbars);
    add(vbars > 0, "V bar", vbars);
    add(squares > 0, "square", squares);
    add(bclouds > 0, "cloud", bclouds);
    add(rooms > 0, "room", rooms);
    add(fixed_rooms > 0, "fixed room", fixed_rooms);
  }
  return m;
}

const std::vector<Slot>& shipped_curve() {
  static const std::vector<Slot> curve = [] {
    std::vector<Slot> v;
    for (const char* line : kCurve) v.push_back(parse_slot(line));
    return v;
  }();
  return curve;
}

const Slot* find_slot(const std::string& code) {
  for (const Slot& s : shipped_curve())
    if (s.code == code) return &s;
  return nullptr;
}

int start3_for(const Slot& s, int length) {
  // The slack above a shortest solution: generous while the rules are new.
  int slack = 0;
  if (s.kind() == 'C' && s.chapter() <= 2) slack = 2;
  else if (s.kind() == 'C' && s.chapter() <= 5) slack = 1;
  return length + 1 + slack;
}

int start2_for(const Slot& s, int length) {
  // A careless but honest solution takes up to about twice the shortest.
  double share = s.kind() == 'C' && s.chapter() <= 3 ? 1.0 : 0.75;
  return static_cast<int>(std::ceil(length * share)) + 2;
}

}  // namespace stagegen
