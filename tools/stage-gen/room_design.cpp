#include "room_design.h"

#include <pugixml.hpp>

#include "game_xml.h"

#include <algorithm>
#include <sstream>

namespace stagegen {

namespace {

int pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

int random_door(std::mt19937& rng, int other) {
  for (;;) {
    int d = 1 + pick(rng, 4);
    if (d != other) return d;
  }
}

bool adjacent(const RoomDesign& d, int a, int b) {
  if (a < 0 || b < 0 || a >= d.count() || b >= d.count()) return false;
  int ax = a % d.width, ay = a / d.width, bx = b % d.width, by = b / d.width;
  return std::abs(ax - bx) + std::abs(ay - by) == 1;
}

struct Counts {
  int heroine = 0, fox = 0, talisman = 0, b = 0, f = 0, g = 0, goal = 0, portal = 0;
  int little = 0, stuck = 0, oneway = 0, blocked = 0, linked_rooms = 0, clouds = 0, holes = 0;
};

Counts count(const RoomDesign& d) {
  Counts n;
  for (const RoomCell& c : d.cells) {
    if (c.kind == RoomCell::Kind::Empty) { ++n.holes; continue; }
    if (c.kind == RoomCell::Kind::Blocked) { ++n.blocked; continue; }
    n.heroine += c.piece == 1;
    n.g += c.piece == 2;
    n.talisman += c.piece == 3;
    n.f += c.piece == 4;
    n.b += c.piece == 5;
    n.fox += c.piece == 6;
    n.goal += c.goal;
    n.portal += c.portal;
    n.little += c.door2 != 0;
    n.stuck += c.stuck;
    n.oneway += c.oneway != 0;
    n.linked_rooms += c.link >= 0;
    n.clouds += c.cloud;
  }
  return n;
}

}  // namespace

std::string to_xml(const RoomDesign& d, const std::string& comment) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  if (!comment.empty()) o << "<!-- " << comment << " -->\n";
  o << "<Game column=\"" << d.width << "\" row=\"" << d.height << "\">\n";
  for (int i = 0; i < d.count(); ++i) {
    const RoomCell& c = d.at(i);
    if (c.kind == RoomCell::Kind::Empty) continue;
    o << "  <Map index=\"" << i << "\">";
    if (c.kind == RoomCell::Kind::Blocked) {
      o << "<X/></Map>\n";
      continue;
    }
    o << "<direction>" << c.door << "</direction>";
    if (c.door2) o << "<direction>" << c.door2 << "</direction>";
    if (c.stuck) o << "<sticked/>";
    if (c.portal) o << "<portal/>";
    if (c.piece) o << "<character>" << c.piece << "</character>";
    if (c.goal) o << "<goal/>";
    if (c.oneway) o << "<oneway>" << c.oneway << "</oneway>";
    if (c.link >= 0) o << "<linked>" << c.link << "</linked>";
    if (c.cloud) o << "<cloud/>";
    o << "</Map>\n";
  }
  o << "  <Score><Start3>" << d.start3 << "</Start3><Start2>" << d.start2 << "</Start2></Score>\n";
  if (!d.weather.empty()) o << "  <Weather>" << d.weather << "</Weather>\n";
  o << "</Game>\n";
  return o.str();
}

bool from_xml(const std::string& text, RoomDesign& out, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_node game = LoadGameElement(doc, text, error);
  if (!game) return false;
  RoomDesign d;
  d.width = game.attribute("column").as_int();
  d.height = game.attribute("row").as_int();
  if (d.width < 1 || d.height < 1 || d.width * d.height > 1024) {
    error = "bad size";
    return false;
  }
  d.cells.assign(static_cast<std::size_t>(d.count()), RoomCell{});
  for (pugi::xml_node m : game.children("Map")) {
    int i = m.attribute("index").as_int(-1);
    if (i < 0 || i >= d.count()) {
      error = "index outside the board";
      return false;
    }
    RoomCell& c = d.at(i);
    if (m.child("X")) {
      c.kind = RoomCell::Kind::Blocked;
      continue;
    }
    int j = 0;
    for (pugi::xml_node dir : m.children("direction")) {
      int v = dir.text().as_int();
      if (j == 0) c.door = v;
      else if (j == 1) c.door2 = v;
      ++j;
    }
    c.kind = j > 0 || m.child("cloud") ? RoomCell::Kind::Room : RoomCell::Kind::Empty;
    c.stuck = static_cast<bool>(m.child("sticked"));
    c.portal = static_cast<bool>(m.child("portal"));
    c.goal = static_cast<bool>(m.child("goal"));
    c.cloud = static_cast<bool>(m.child("cloud"));
    c.piece = m.child("character") ? m.child("character").text().as_int() : 0;
    c.oneway = m.child("oneway") ? m.child("oneway").text().as_int() : 0;
    c.link = m.child("linked") ? m.child("linked").text().as_int() : -1;
    if (c.stuck || c.oneway) c.kind = RoomCell::Kind::Room;
  }
  if (pugi::xml_node s = game.child("Score")) {
    d.start3 = s.child("Start3").text().as_int();
    d.start2 = s.child("Start2").text().as_int();
  }
  if (pugi::xml_node w = game.child("Weather")) d.weather = w.text().get();
  out = std::move(d);
  return true;
}

std::string shape_problem(const RoomDesign& d, const Slot* slot) {
  if (d.width < 2 || d.height < 2) return "a board one cell wide or high";
  if (d.width > 7 || d.height > 5) return "a board larger than 7 x 5";
  for (int i = 0; i < d.count(); ++i) {
    const RoomCell& c = d.at(i);
    std::string where = "cell " + std::to_string(i) + ": ";
    if (!c.is_room()) {
      if (c.piece || c.goal || c.portal || c.link >= 0) return where + "a piece without a room";
      continue;
    }
    if (c.door < 1 || c.door > 4) return where + "no doorway";
    if (c.door2 != 0 && (c.door2 < 1 || c.door2 > 4 || c.door2 == c.door))
      return where + "a little wall on its own doorway";
    if (c.piece < 0 || c.piece > 6) return where + "an unknown piece";
    if (c.goal && (c.piece || c.door2 || c.cloud || c.portal || c.link >= 0))
      return where + "the goal room holds more than the goal";
    if (c.piece == 6 && (c.stuck || c.oneway || c.link >= 0 || c.cloud || c.portal))
      return where + "the fox stands in a room whose rules are doubtful";
    if (c.piece == 1 && (c.stuck || c.cloud || c.portal))
      return where + "the heroine stands in a stuck, cloud or portal room";
    if (c.portal && (c.piece || c.link >= 0 || c.cloud)) return where + "a crowded portal room";
    if (c.cloud && (c.piece || c.door2)) return where + "a cloud over a piece or little wall";
    if (c.stuck && c.oneway) return where + "stuck and one-way";
    if (c.link >= 0) {
      if (!adjacent(d, i, c.link)) return where + "a linked partner that is not a neighbour";
      const RoomCell& p = d.at(c.link);
      if (!p.is_room() || p.link != i) return where + "a partner that does not link back";
      if (c.stuck || c.oneway || c.cloud) return where + "a linked room that is stuck, one-way or clouded";
    }
  }
  Counts n = count(d);
  if (n.heroine != 1) return "not exactly one heroine";
  if (n.goal != 1) return "not exactly one goal";
  if (n.fox > 1) return "more than one fox";
  if (n.portal != 0 && n.portal != 2) return "portals not in a pair";
  if (!slot) return "";
  const Slot& s = *slot;
  if (d.width != s.width || d.height != s.height) return "not the slot's size";
  if (n.holes != s.holes || n.fox != (s.fox ? 1 : 0) || n.talisman != (s.talisman ? 1 : 0) ||
      n.b != s.monster_b || n.f != s.monster_f || n.g != s.monster_g ||
      n.portal != (s.portal ? 2 : 0) || n.little != s.little_walls || n.stuck != s.stuck ||
      n.oneway != s.oneway || n.blocked != s.blocked || n.linked_rooms != 2 * s.linked ||
      n.clouds != s.clouds)
    return "not the slot's pieces";
  return "";
}

bool random_room_design(const Slot& s, std::mt19937& rng, RoomDesign& out) {
  RoomDesign d;
  d.width = s.width;
  d.height = s.height;
  d.weather = s.weather;
  d.cells.assign(static_cast<std::size_t>(d.count()), RoomCell{});
  std::vector<int> order(static_cast<std::size_t>(d.count()));
  for (int i = 0; i < d.count(); ++i) order[static_cast<std::size_t>(i)] = i;
  std::shuffle(order.begin(), order.end(), rng);
  int k = 0;
  for (int i = 0; i < s.blocked; ++i) d.at(order[static_cast<std::size_t>(k++)]).kind = RoomCell::Kind::Blocked;
  for (int i = 0; i < s.holes; ++i) d.at(order[static_cast<std::size_t>(k++)]).kind = RoomCell::Kind::Empty;
  for (; k < d.count(); ++k) {
    RoomCell& c = d.at(order[static_cast<std::size_t>(k)]);
    c.kind = RoomCell::Kind::Room;
    c.door = 1 + pick(rng, 4);
  }
  // Linked pairs first: they need two neighbouring plain rooms.
  for (int p = 0; p < s.linked; ++p) {
    bool placed = false;
    for (int tries = 0; tries < 100 && !placed; ++tries) {
      int a = pick(rng, d.count());
      int b = pick(rng, 2) ? a + 1 : a + d.width;
      if (!adjacent(d, a, b) || !d.at(a).plain() || !d.at(b).plain()) continue;
      d.at(a).link = b;
      d.at(b).link = a;
      placed = true;
    }
    if (!placed) return false;
  }
  auto take = [&](auto&& ok) -> int {
    for (int tries = 0; tries < 200; ++tries) {
      int c = pick(rng, d.count());
      if (d.at(c).is_room() && ok(d.at(c))) return c;
    }
    return -1;
  };
  auto bare = [](const RoomCell& c) { return c.plain() && c.piece == 0; };
  int c = take(bare);
  if (c < 0) return false;
  d.at(c).goal = true;
  for (int i = 0; i < (s.portal ? 2 : 0); ++i) {
    if ((c = take(bare)) < 0) return false;
    d.at(c).portal = true;
  }
  for (int i = 0; i < s.stuck; ++i) {
    if ((c = take(bare)) < 0) return false;
    d.at(c).stuck = true;
  }
  for (int i = 0; i < s.oneway; ++i) {
    if ((c = take(bare)) < 0) return false;
    d.at(c).oneway = 1 + pick(rng, 2);
  }
  for (int i = 0; i < s.little_walls; ++i) {
    if ((c = take([](const RoomCell& r) { return r.plain() || (r.link >= 0 && r.door2 == 0 && !r.goal); })) < 0) return false;
    d.at(c).door2 = random_door(rng, d.at(c).door);
  }
  for (int i = 0; i < s.clouds; ++i) {
    if ((c = take(bare)) < 0) return false;
    d.at(c).cloud = true;
  }
  auto free_for = [](int piece) {
    return [piece](const RoomCell& r) {
      if (r.piece || r.goal || r.portal || r.cloud) return false;
      if (piece == 6) return r.plain();
      if (piece == 1) return !r.stuck;
      return true;
    };
  };
  auto put = [&](int piece, int n) {
    for (int i = 0; i < n; ++i) {
      int at = take(free_for(piece));
      if (at < 0) return false;
      d.at(at).piece = piece;
    }
    return true;
  };
  if (!put(1, 1) || !put(6, s.fox ? 1 : 0) || !put(3, s.talisman ? 1 : 0) || !put(5, s.monster_b) ||
      !put(4, s.monster_f) || !put(2, s.monster_g))
    return false;
  if (!shape_problem(d, &s).empty()) return false;
  out = std::move(d);
  return true;
}

bool mutate_room_design(const Slot& s, std::mt19937& rng, RoomDesign& d) {
  RoomDesign before = d;
  int n = d.count();
  int a = pick(rng, n), b = pick(rng, n);
  switch (pick(rng, 9)) {
    case 0:
    case 1: {  // turn a doorway
      if (!d.at(a).is_room()) return false;
      d.at(a).door = random_door(rng, d.at(a).door2);
      break;
    }
    case 2: {  // turn a little wall
      if (!d.at(a).is_room() || d.at(a).door2 == 0) return false;
      d.at(a).door2 = random_door(rng, d.at(a).door);
      break;
    }
    case 3:
    case 4: {  // two cells trade places (rooms, holes, blocked cells)
      if (a == b || d.at(a).link >= 0 || d.at(b).link >= 0) return false;
      std::swap(d.at(a), d.at(b));
      break;
    }
    case 5: {  // a piece moves to another room or trades with its piece
      if (a == b || !d.at(a).is_room() || !d.at(b).is_room() || d.at(a).piece == 0) return false;
      std::swap(d.at(a).piece, d.at(b).piece);
      break;
    }
    case 6: {  // two rooms trade their walls, keeping their pieces
      if (a == b || !d.at(a).is_room() || !d.at(b).is_room() || d.at(a).link >= 0 || d.at(b).link >= 0)
        return false;
      std::swap(d.at(a).piece, d.at(b).piece);
      std::swap(d.at(a), d.at(b));
      break;
    }
    case 7: {  // a one-way room turns its axis
      if (!d.at(a).is_room() || d.at(a).oneway == 0) return false;
      d.at(a).oneway = 3 - d.at(a).oneway;
      break;
    }
    case 8: {  // a linked pair moves to two other neighbouring cells
      if (d.at(a).link < 0) return false;
      int pa = std::min(a, d.at(a).link), pb = std::max(a, d.at(a).link);
      int off = pb - pa;
      int qa = b, qb = b + off;
      if (!adjacent(d, qa, qb) || qa == pa || qa == pb || qb == pa || qb == pb) return false;
      if (d.at(qa).link >= 0 || d.at(qb).link >= 0) return false;
      std::swap(d.at(pa), d.at(qa));
      std::swap(d.at(pb), d.at(qb));
      d.at(qa).link = qb;
      d.at(qb).link = qa;
      break;
    }
  }
  if (!shape_problem(d, &s).empty()) {
    d = std::move(before);
    return false;
  }
  return true;
}

std::string mirror_key(const RoomDesign& d) {
  std::string best;
  for (int t = 0; t < 4; ++t) {
    bool fx = t & 1, fy = t & 2;
    auto map_cell = [&](int c) {
      int x = c % d.width, y = c / d.width;
      if (fx) x = d.width - 1 - x;
      if (fy) y = d.height - 1 - y;
      return y * d.width + x;
    };
    auto map_door = [&](int v) {
      if (fx && (v == 2 || v == 3)) return 5 - v;
      if (fy && (v == 1 || v == 4)) return 5 - v;
      return v;
    };
    std::vector<std::string> cell(static_cast<std::size_t>(d.count()));
    for (int i = 0; i < d.count(); ++i) {
      const RoomCell& c = d.at(i);
      std::ostringstream o;
      o << static_cast<int>(c.kind);
      if (c.is_room())
        o << ':' << map_door(c.door) << map_door(c.door2) << c.stuck << c.portal << c.goal << c.cloud
          << c.oneway << c.piece << ':' << (c.link >= 0 ? map_cell(c.link) - map_cell(i) : 0);
      cell[static_cast<std::size_t>(map_cell(i))] = o.str();
    }
    std::string key = std::to_string(d.width) + "x" + std::to_string(d.height);
    for (const std::string& c : cell) key += "|" + c;
    if (best.empty() || key < best) best = key;
  }
  return best;
}

std::string room_board_text(const RoomDesign& d) {
  const char* arrows = " ^<>v";
  const char* pieces = ".TG$FBH";
  std::string out;
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) {
      const RoomCell& c = d.at(y * d.width + x);
      std::string f = "    ";
      if (c.kind == RoomCell::Kind::Blocked) f = " XX ";
      else if (c.kind == RoomCell::Kind::Empty) f = "  . ";
      else {
        f[0] = c.piece >= 0 && c.piece <= 6 ? pieces[c.piece] : '?';
        f[1] = c.door >= 1 && c.door <= 4 ? arrows[c.door] : '?';
        f[2] = c.door2 >= 1 && c.door2 <= 4 ? arrows[c.door2] : ' ';
        f[3] = c.goal ? 'g' : c.stuck ? '#' : c.oneway == 2 ? '-' : c.oneway == 1 ? '|' :
               c.portal ? '@' : c.cloud ? '~' : c.link >= 0 ? '=' : ' ';
      }
      out += "[" + f + "]";
    }
    out += "\n";
  }
  return out;
}

}  // namespace stagegen
