#include "puzzle/room_stage_reader.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <vector>

#include "puzzle/xml_text.h"

namespace tisa::puzzle {

namespace {

// What the map's listings of one cell amount to, before the room is derived.
struct CellBuild {
  bool listed = false;
  bool wall_shown = false;  // the wall container shows: a doorway, "X" or "cloud"
  Direction door = Direction::None;
  bool little_shown = false;
  Direction little_door = Direction::None;  // the doorway it read when first shown
  bool sticked = false, portal = false, goal = false, blocked = false, cloud = false;
  // 0 is unrestricted, 1 becomes OneWayY and 2 becomes OneWayX.
  int oneway = 0;
  // The partner's cell number; -1 means none, since 0 is a real cell.
  int linked = -1;
  Piece piece = Piece::None;
};

// Thrown inside the reader and caught in read_room_stage. It does not derive from std::exception,
// so a handler for that type would miss it.
class Problem {
 public:
  explicit Problem(std::string text) : text(std::move(text)) {}
  std::string text;
};

long number(std::string_view text, const std::string& what) {
  auto v = parse_decimal(text);
  if (!v) throw Problem(what + " is not a decimal integer: \"" + std::string(text) + "\"");
  return *v;
}

long attribute_number(const pugi::xml_node& node, const char* attr, const std::string& where) {
  pugi::xml_attribute a = node.attribute(attr);
  if (!a) throw Problem(where + " has no \"" + attr + "\" attribute");
  return number(a.value(), where + " attribute \"" + attr + "\"");
}

long child_number(const pugi::xml_node& child, const std::string& where) {
  return number(child.child_value(), where + " <" + child.name() + ">");
}

// Good for one document only: the members build up during read, which finally moves the stage out.
class RoomMapReader {
 public:
  RoomStage read(const pugi::xml_document& doc);

 private:
  void read_size(const pugi::xml_node& game);
  void read_score(const pugi::xml_node& game);
  void read_weather(const pugi::xml_node& game);
  void read_map(const pugi::xml_node& map);
  void read_doorways(const pugi::xml_node& map, CellBuild& cell, const std::string& where);
  void read_flags(const pugi::xml_node& map, CellBuild& cell, const std::string& where);
  void set_edges();
  RoomType derive_type(const CellBuild& cell) const;
  void check_links();
  void check_pieces();
  void build_rooms();
  int kind_index(const RoomKind& kind);

  RoomStage stage_;
  std::vector<CellBuild> cells_;
  // With several goal cells, the one read last is kept; it alone gets the lock.
  int goal_cell_ = -1;
  // Set by a talisman or a fox; it makes the stage a locked one.
  bool key_piece_ = false;
};

RoomStage RoomMapReader::read(const pugi::xml_document& doc) {
  pugi::xml_node game = doc.document_element();
  if (!game || std::string_view(game.name()) != "Game")
    throw Problem("the root element is not \"Game\"");
  read_size(game);
  read_score(game);
  read_weather(game);
  std::vector<pugi::xml_node> maps;
  collect_elements(game, "Map", maps);
  for (const auto& m : maps) read_map(m);
  set_edges();
  check_links();
  check_pieces();
  build_rooms();
  return std::move(stage_);
}

void RoomMapReader::read_size(const pugi::xml_node& game) {
  long w = attribute_number(game, "column", "\"Game\"");
  long h = attribute_number(game, "row", "\"Game\"");
  if (w < 1 || h < 1) throw Problem("the board size must be at least 1 x 1");
  if (w * h > kMaxRoomCells) throw Problem("the board is larger than the model accepts");
  stage_.width = static_cast<int>(w);
  stage_.height = static_cast<int>(h);
  // The table has cell_count() entries, so a cell number checked against that count is also a
  // valid index here.
  cells_.assign(static_cast<std::size_t>(w * h), CellBuild{});
}

void RoomMapReader::read_score(const pugi::xml_node& game) {
  std::vector<pugi::xml_node> scores;
  if (std::string_view(game.name()) == "Score") scores.push_back(game);
  collect_elements(game, "Score", scores);
  if (scores.empty()) throw Problem("no \"Score\" element");
  // Only the first Score element counts; further ones are ignored.
  pugi::xml_node s3 = scores[0].child("Start3"), s2 = scores[0].child("Start2");
  if (!s3) throw Problem("\"Score\" has no \"Start3\"");
  if (!s2) throw Problem("\"Score\" has no \"Start2\"");
  stage_.start3 = static_cast<int>(child_number(s3, "\"Score\""));
  stage_.start2 = static_cast<int>(child_number(s2, "\"Score\""));
}

void RoomMapReader::read_weather(const pugi::xml_node& game) {
  std::vector<pugi::xml_node> w;
  collect_elements(game, "Weather", w);
  // Weather is optional and stays empty when absent.
  if (!w.empty()) stage_.weather = w[0].child_value();
}

void RoomMapReader::read_map(const pugi::xml_node& map) {
  long index = attribute_number(map, "index", "a \"Map\" element");
  std::string where = "\"Map\" index " + std::to_string(index);
  // Checked while still a long, before the casts below could change the value.
  if (index < 0 || index >= stage_.cell_count())
    throw Problem(where + " lies outside the " + std::to_string(stage_.width) + " x " +
                  std::to_string(stage_.height) + " board");
  // A cell listed twice gets the same entry again, so its listings add up.
  CellBuild& cell = cells_[static_cast<std::size_t>(index)];
  cell.listed = true;
  read_doorways(map, cell, where);
  read_flags(map, cell, where);
  if (cell.goal) goal_cell_ = static_cast<int>(index);
}

void RoomMapReader::read_doorways(const pugi::xml_node& map, CellBuild& cell,
                                  const std::string& where) {
  int j = 0;  // counts the doorways of this listing; other values count nothing
  for (pugi::xml_node d = map.child("direction"); d; d = d.next_sibling("direction")) {
    Direction dir = direction_from_map_value(child_number(d, where));
    if (dir == Direction::None) continue;
    if (j == 0) {
      cell.wall_shown = true;
      cell.door = dir;
    } else {
      // The little wall reads its doorway when it is first shown (the first extra doorway);
      // later entries only turn its picture.
      if (!cell.little_shown) cell.little_door = dir;
      cell.little_shown = true;
    }
    ++j;
  }
}

// For sticked, portal, goal, X and cloud the element's presence is enough and its text is not
// read. Flags are set and never cleared, so a later listing cannot undo an earlier one.
void RoomMapReader::read_flags(const pugi::xml_node& map, CellBuild& cell,
                               const std::string& where) {
  if (map.child("sticked")) cell.sticked = true;
  if (map.child("portal")) cell.portal = true;
  if (pugi::xml_node c = map.child("character")) {
    long v = child_number(c, where);
    // Other numbers place no piece, but text that is not a number is still an error.
    if (v >= 1 && v <= 6) {
      // Repeating the same piece in a second listing is refused as well.
      if (cell.piece != Piece::None) throw Problem(where + " places a second piece in one room");
      cell.piece = static_cast<Piece>(v);
      if (v == 3 || v == 6) key_piece_ = true;
    }
  }
  if (map.child("goal")) cell.goal = true;
  if (pugi::xml_node o = map.child("oneway")) {
    long v = child_number(o, where);
    if (v != 1 && v != 2) throw Problem(where + " <oneway> must be 1 or 2");
    cell.oneway = static_cast<int>(v);
  }
  if (pugi::xml_node l = map.child("linked")) {
    long v = child_number(l, where);
    // check_links uses this number as an index into cells_ without testing its upper bound again.
    if (v < 0 || v >= stage_.cell_count())
      throw Problem(where + " is linked to cell " + std::to_string(v) + " outside the board");
    cell.linked = static_cast<int>(v);
  }
  if (map.child("X")) {
    cell.blocked = true;
    cell.wall_shown = true;
  }
  if (map.child("cloud")) {
    cell.cloud = true;
    cell.wall_shown = true;
  }
}

void RoomMapReader::set_edges() {
  const int w = stage_.width, n = stage_.cell_count();
  stage_.edges.assign(static_cast<std::size_t>(n), CellEdges{});
  for (int c = 0; c < n; ++c) {
    CellEdges& e = stage_.edges[static_cast<std::size_t>(c)];
    // On a board 3 wide and 2 high, cell 2 gets up because 2 < 3, and right because (2 + 1) % 3 is
    // 0.
    e.up = c < w;
    e.down = c >= n - w;
    e.left = c % w == 0;
    // A board one column wide gets both side borders, so no lookup wraps a row.
    e.right = (c + 1) % w == 0;
  }
  // Needs its own loop, since the first one assigns all four flags of a cell and would wipe marks
  // made on cells it had yet to reach.
  for (int c = 0; c < n; ++c) {
    if (!cells_[static_cast<std::size_t>(c)].blocked) continue;
    if (c - w >= 0) stage_.edges[static_cast<std::size_t>(c - w)].down = true;
    if (c + w < n) stage_.edges[static_cast<std::size_t>(c + w)].up = true;
    // No row test is needed: if the blocked cell starts a row, the cell before it ends the
    // previous row and already has this flag.
    if (c - 1 >= 0) stage_.edges[static_cast<std::size_t>(c - 1)].right = true;
    if (c + 1 < n) stage_.edges[static_cast<std::size_t>(c + 1)].left = true;
  }
}

// The order sets the priority: blocked beats everything, and a stuck wall beats a one-way one.
// None means that the cell holds no room, which is also the result for a cell the map never lists.
RoomType RoomMapReader::derive_type(const CellBuild& cell) const {
  if (cell.blocked) return RoomType::None;
  if (cell.sticked) return RoomType::StickWall;
  if (cell.oneway == 2) return RoomType::OneWayX;
  if (cell.oneway == 1) return RoomType::OneWayY;
  return cell.wall_shown ? RoomType::Wall : RoomType::None;
}

void RoomMapReader::check_links() {
  for (int c = 0; c < stage_.cell_count(); ++c) {
    const CellBuild& cell = cells_[static_cast<std::size_t>(c)];
    if (cell.linked < 0) continue;
    std::string where = "cell " + std::to_string(c);
    // A self-link would give offset 0, which RoomKind reads as not linked.
    if (cell.linked == c) throw Problem(where + " is linked to itself");
    const CellBuild& partner = cells_[static_cast<std::size_t>(cell.linked)];
    // Also catches a partner with no link at all, whose -1 cannot equal c. Both ends of a pair
    // pass through this check, so their offsets are opposite: cells 2 and 5 get +3 and -3.
    if (partner.linked != c)
      throw Problem(where + " is linked to cell " + std::to_string(cell.linked) +
                    ", which does not link back");
    if (derive_type(partner) == RoomType::None || derive_type(cell) == RoomType::None)
      throw Problem(where + " is linked but one room of the pair has no walls");
  }
}

void RoomMapReader::check_pieces() {
  int heroines = 0, foxes = 0, portals = 0;
  for (int c = 0; c < stage_.cell_count(); ++c) {
    const CellBuild& cell = cells_[static_cast<std::size_t>(c)];
    bool holds = cell.piece != Piece::None || cell.portal || cell.goal;
    if (holds && derive_type(cell) == RoomType::None)
      throw Problem("cell " + std::to_string(c) +
                    " holds a piece, portal or goal but has no room (no doorway, cloud, "
                    "stuck or one-way wall, or it is blocked)");
    // Each comparison adds 0 or 1.
    heroines += cell.piece == Piece::Heroine;
    foxes += cell.piece == Piece::Fox;
    portals += cell.portal;
  }
  if (heroines == 0) throw Problem("no heroine (character 1)");
  if (heroines > 1) throw Problem("more than one heroine");
  if (foxes > 1) throw Problem("more than one fox");
  if (portals != 0 && portals != 2)
    throw Problem("portals come in pairs; found " + std::to_string(portals));
  // The lock sits on the goal room, so a locked stage needs one. Without a talisman or fox, a
  // missing goal is accepted here.
  if (key_piece_ && goal_cell_ < 0) throw Problem("a talisman or fox but no goal");
}

// Equal rooms share one index, which keeps the table small. The search skips entry 0, because a
// plain wall room equals that placeholder and would otherwise be stored as "no room".
int RoomMapReader::kind_index(const RoomKind& kind) {
  for (std::size_t i = 1; i < stage_.kinds.size(); ++i)
    if (stage_.kinds[i] == kind) return static_cast<int>(i);
  // The size includes entry 0, so the highest index handed out is kMaxKinds itself.
  if (static_cast<int>(stage_.kinds.size()) > RoomState::kMaxKinds)
    throw Problem("too many different rooms for the model");
  stage_.kinds.push_back(kind);
  return static_cast<int>(stage_.kinds.size()) - 1;
}

void RoomMapReader::build_rooms() {
  stage_.kinds.assign(1, RoomKind{});
  stage_.initial = RoomState(stage_.cell_count());
  stage_.has_lock = key_piece_;
  for (int c = 0; c < stage_.cell_count(); ++c) {
    const CellBuild& cell = cells_[static_cast<std::size_t>(c)];
    RoomType type = derive_type(cell);
    if (type == RoomType::None) continue;  // the cell counts as empty
    RoomKind kind;
    kind.type = type;
    kind.link_offset = cell.linked >= 0 ? cell.linked - c : 0;
    kind.portal = cell.portal;
    kind.goal = cell.goal;
    kind.lock = key_piece_ && c == goal_cell_;
    kind.cloud = cell.cloud;
    kind.little_wall = cell.little_shown;
    Direction door = cell.door;
    if (kind.lock && door != Direction::None) {
      stage_.lock_buffer = door;  // closed until the fox or talisman opens it
      door = Direction::None;
    }
    Direction little = cell.little_shown ? cell.little_door : Direction::None;
    stage_.initial.place_room(c, kind_index(kind), door, little, cell.piece);
  }
  stage_.initial.set_locked(key_piece_);
}

}  // namespace

ReadResult<RoomStage> read_room_stage(std::string_view xml_text, const std::string& name) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml_text.data(), xml_text.size());
  if (!parsed)
    return ReadResult<RoomStage>::failure(
        name, std::string("not XML: ") + parsed.description() + " at offset " +
                  std::to_string(parsed.offset));
  // Only Problem is caught; other exceptions, such as running out of memory, pass on to the
  // caller.
  try {
    RoomMapReader reader;
    return ReadResult<RoomStage>::success(reader.read(doc));
  } catch (const Problem& p) {
    return ReadResult<RoomStage>::failure(name, p.text);
  }
}

// The path doubles as the name in error messages, for read failures and content errors alike.
ReadResult<RoomStage> load_room_stage(const std::string& path) {
  std::string error;
  auto text = read_text_file(path, error);
  if (!text) return ReadResult<RoomStage>::failure(path, error);
  return read_room_stage(*text, path);
}

}  // namespace tisa::puzzle
