#include "block_design.h"

#include <pugixml.hpp>

#include "game_xml.h"

#include <algorithm>
#include <sstream>

namespace stagegen {

namespace {

int pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

using Kind = BlockPieceDesign::Kind;

// The occupancy grid, or false when a piece leaves the grid or two overlap.
bool occupancy(const BlockDesign& d, std::vector<int>& occ, int skip = -1) {
  occ.assign(static_cast<std::size_t>(d.count()), -1);
  for (std::size_t i = 0; i < d.pieces.size(); ++i) {
    if (static_cast<int>(i) == skip) continue;
    const BlockPieceDesign& p = d.pieces[i];
    int x = p.anchor % d.width, y = p.anchor / d.width;
    if (p.anchor < 0 || x + p.w() > d.width || y + p.h() > d.height) return false;
    for (int dy = 0; dy < p.h(); ++dy)
      for (int dx = 0; dx < p.w(); ++dx) {
        int& o = occ[static_cast<std::size_t>(p.anchor + dx + dy * d.width)];
        if (o >= 0) return false;
        o = static_cast<int>(i);
      }
  }
  return true;
}

bool fits(const BlockDesign& d, const std::vector<int>& occ, const BlockPieceDesign& p, int anchor) {
  int x = anchor % d.width, y = anchor / d.width;
  if (x + p.w() > d.width || y + p.h() > d.height) return false;
  for (int dy = 0; dy < p.h(); ++dy)
    for (int dx = 0; dx < p.w(); ++dx)
      if (occ[static_cast<std::size_t>(anchor + dx + dy * d.width)] >= 0) return false;
  return true;
}

int bar_length(const Slot& s, std::mt19937& rng, Kind k) {
  int across = k == Kind::HBar ? s.width : s.height;
  int longest = std::min(4, across - 1);
  return 2 + pick(rng, std::max(1, longest - 1));
}

}  // namespace

std::string to_xml(const BlockDesign& d, const std::string& comment) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  if (!comment.empty()) o << "<!-- " << comment << " -->\n";
  o << "<Game column=\"" << d.width << "\" row=\"" << d.height << "\">\n";
  std::vector<const BlockPieceDesign*> sorted;
  for (const auto& p : d.pieces) sorted.push_back(&p);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](auto* a, auto* b) { return a->anchor < b->anchor; });
  for (const BlockPieceDesign* p : sorted) {
    o << "  <Map index=\"" << p->anchor << "\">";
    switch (p->kind) {
      case Kind::HBar: o << "<horizontal>" << p->length << "</horizontal>"; break;
      case Kind::VBar: o << "<vertical>" << p->length << "</vertical>"; break;
      case Kind::Square: o << "<square/>"; break;
      case Kind::Cloud: o << "<cloud/>"; break;
      case Kind::Room:
        o << "<direction>" << p->opening << "</direction>";
        if (p->heroine) o << "<character/>";
        if (p->goal) o << "<goal/>";
        break;
    }
    if (p->fixed) o << "<sticked/>";
    o << "</Map>\n";
  }
  o << "</Game>\n";
  return o.str();
}

bool from_xml(const std::string& text, BlockDesign& out, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_node game = LoadGameElement(doc, text, error);
  if (!game) return false;
  BlockDesign d;
  d.width = game.attribute("column").as_int();
  d.height = game.attribute("row").as_int();
  for (pugi::xml_node m : game.children("Map")) {
    BlockPieceDesign p;
    p.anchor = m.attribute("index").as_int(-1);
    p.fixed = static_cast<bool>(m.child("sticked"));
    if (m.child("horizontal")) {
      p.kind = Kind::HBar;
      p.length = m.child("horizontal").text().as_int();
    } else if (m.child("vertical")) {
      p.kind = Kind::VBar;
      p.length = m.child("vertical").text().as_int();
    } else if (m.child("square")) {
      p.kind = Kind::Square;
      p.length = 2;
    } else if (m.child("direction")) {
      p.kind = Kind::Room;
      p.opening = m.child("direction").text().as_int();
      p.heroine = static_cast<bool>(m.child("character"));
      p.goal = !p.heroine && m.child("goal");
    } else if (m.child("cloud")) {
      p.kind = Kind::Cloud;
    } else {
      error = "an entry without a piece";
      return false;
    }
    d.pieces.push_back(p);
  }
  out = std::move(d);
  return true;
}

std::string shape_problem(const BlockDesign& d, const Slot* slot) {
  if (d.width < 2 || d.height < 2) return "a grid one cell wide or high";
  std::vector<int> occ;
  if (!occupancy(d, occ)) return "a piece leaves the grid or overlaps another";
  int heroines = 0, goals = 0, h = 0, v = 0, q = 0, c = 0, rooms = 0, fixed_rooms = 0;
  for (const auto& p : d.pieces) {
    if (p.kind == Kind::Room && (p.opening < 1 || p.opening > 4)) return "a room without an opening";
    if ((p.kind == Kind::HBar || p.kind == Kind::VBar) && (p.length < 2 || p.length > 4))
      return "a bar length outside 2 to 4";
    heroines += p.heroine;
    goals += p.goal;
    h += p.kind == Kind::HBar;
    v += p.kind == Kind::VBar;
    q += p.kind == Kind::Square;
    c += p.kind == Kind::Cloud;
    if (p.kind == Kind::Room && !p.heroine && !p.goal) (p.fixed ? fixed_rooms : rooms) += 1;
    if (p.fixed && (p.heroine || p.kind != Kind::Room)) return "a fixed piece other than a room";
  }
  if (heroines != 1) return "not exactly one heroine";
  if (goals != 1) return "not exactly one goal";
  if (!slot) return "";
  if (d.width != slot->width || d.height != slot->height) return "not the slot's size";
  if (h != slot->hbars || v != slot->vbars || q != slot->squares || c != slot->bclouds ||
      rooms != slot->rooms || fixed_rooms != slot->fixed_rooms)
    return "not the slot's pieces";
  return "";
}

bool random_block_design(const Slot& s, std::mt19937& rng, BlockDesign& out) {
  BlockDesign d;
  d.width = s.width;
  d.height = s.height;
  std::vector<BlockPieceDesign> want;
  auto room = [&](bool heroine, bool goal, bool fixed) {
    BlockPieceDesign p;
    p.kind = Kind::Room;
    p.opening = 1 + pick(rng, 4);
    p.heroine = heroine;
    p.goal = goal;
    p.fixed = fixed;
    want.push_back(p);
  };
  // Big pieces first, so they find room.
  for (int i = 0; i < s.squares; ++i) want.push_back({Kind::Square, 2});
  for (int i = 0; i < s.hbars; ++i) want.push_back({Kind::HBar, bar_length(s, rng, Kind::HBar)});
  for (int i = 0; i < s.vbars; ++i) want.push_back({Kind::VBar, bar_length(s, rng, Kind::VBar)});
  room(true, false, false);
  room(false, true, false);
  for (int i = 0; i < s.rooms; ++i) room(false, false, false);
  for (int i = 0; i < s.fixed_rooms; ++i) room(false, false, true);
  for (int i = 0; i < s.bclouds; ++i) want.push_back({Kind::Cloud, 1});
  std::vector<int> occ(static_cast<std::size_t>(d.count()), -1);
  for (BlockPieceDesign p : want) {
    bool placed = false;
    for (int tries = 0; tries < 200 && !placed; ++tries) {
      int a = pick(rng, d.count());
      if (!fits(d, occ, p, a)) continue;
      p.anchor = a;
      d.pieces.push_back(p);
      occupancy(d, occ);
      placed = true;
    }
    if (!placed) return false;
  }
  if (!shape_problem(d, &s).empty()) return false;
  out = std::move(d);
  return true;
}

bool mutate_block_design(const Slot& s, std::mt19937& rng, BlockDesign& d) {
  BlockDesign before = d;
  int i = pick(rng, static_cast<int>(d.pieces.size()));
  BlockPieceDesign& p = d.pieces[static_cast<std::size_t>(i)];
  std::vector<int> occ;
  switch (pick(rng, 6)) {
    case 0: {  // turn a room's opening
      if (p.kind != Kind::Room) return false;
      p.opening = 1 + pick(rng, 4);
      break;
    }
    case 1:
    case 2: {  // move a piece anywhere it fits
      occupancy(d, occ, i);
      int a = pick(rng, d.count());
      if (!fits(d, occ, p, a)) return false;
      p.anchor = a;
      break;
    }
    case 3: {  // nudge a piece by one cell
      occupancy(d, occ, i);
      static const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
      int k = pick(rng, 4);
      int x = p.anchor % d.width + dx[k], y = p.anchor / d.width + dy[k];
      if (x < 0 || y < 0 || x >= d.width || y >= d.height) return false;
      if (!fits(d, occ, p, y * d.width + x)) return false;
      p.anchor = y * d.width + x;
      break;
    }
    case 4: {  // a bar grows or shrinks
      if (p.kind != Kind::HBar && p.kind != Kind::VBar) return false;
      p.length = bar_length(s, rng, p.kind);
      break;
    }
    case 5: {  // two pieces of one size trade places
      int j = pick(rng, static_cast<int>(d.pieces.size()));
      BlockPieceDesign& q = d.pieces[static_cast<std::size_t>(j)];
      if (i == j) return false;
      std::swap(p.anchor, q.anchor);
      break;
    }
  }
  if (!shape_problem(d, &s).empty()) {
    d = std::move(before);
    return false;
  }
  return true;
}

std::string mirror_key(const BlockDesign& d) {
  std::string best;
  for (int t = 0; t < 4; ++t) {
    bool fx = t & 1, fy = t & 2;
    std::vector<std::string> parts;
    for (const auto& p : d.pieces) {
      int x = p.anchor % d.width, y = p.anchor / d.width;
      if (fx) x = d.width - p.w() - x;
      if (fy) y = d.height - p.h() - y;
      int o = p.opening;
      if (fx && (o == 2 || o == 3)) o = 5 - o;
      if (fy && (o == 1 || o == 4)) o = 5 - o;
      std::ostringstream s;
      s << y * d.width + x << ':' << static_cast<int>(p.kind) << p.length << o << p.heroine << p.goal
        << p.fixed;
      parts.push_back(s.str());
    }
    std::sort(parts.begin(), parts.end());
    std::string key = std::to_string(d.width) + "x" + std::to_string(d.height);
    for (const auto& s : parts) key += "|" + s;
    if (best.empty() || key < best) best = key;
  }
  return best;
}

std::string block_board_text(const BlockDesign& d) {
  std::vector<std::string> cell(static_cast<std::size_t>(d.count()), " . ");
  const char* arrows = " ^<>v";
  for (const auto& p : d.pieces) {
    for (int dy = 0; dy < p.h(); ++dy)
      for (int dx = 0; dx < p.w(); ++dx) {
        std::string f;
        switch (p.kind) {
          case Kind::HBar: f = "==="; break;
          case Kind::VBar: f = "|||"; break;
          case Kind::Square: f = "###"; break;
          case Kind::Cloud: f = "~~~"; break;
          case Kind::Room:
            f = std::string(1, p.heroine ? 'T' : p.goal ? 'G' : p.fixed ? '#' : 'r') +
                (p.opening >= 1 && p.opening <= 4 ? arrows[p.opening] : '?') + ' ';
            break;
        }
        std::size_t c = static_cast<std::size_t>(p.anchor + dx + dy * d.width);
        if (c < cell.size()) cell[c] = f;
      }
  }
  std::string out;
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) out += "[" + cell[static_cast<std::size_t>(y * d.width + x)] + "]";
    out += "\n";
  }
  return out;
}

}  // namespace stagegen
