/*
 * Turns stage XML into a BlockStage, or into a failure carrying a message. BlockMapReader first
 * reads the grid size, which the later bounds and overlap checks depend on, then places the "Map"
 * entries one by one into placed_ while marking occupied_, and finally checks the heroine and goal
 * counts and orders the pieces by shape. A broken rule throws Problem from wherever it is found,
 * and read_block_stage converts it into the failure result.
 */
#include "puzzle/block_stage_reader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <numeric>
#include <vector>

#include "puzzle/xml_text.h"

namespace tisa::puzzle {

namespace {

// Thrown inside the reader and caught in read_block_stage, so the checks need no error returns.
struct Problem {
  std::string text;
};

// The argument what opens the error message, so pass the element or attribute the text came from.
long number(std::string_view text, const std::string& what) {
  auto v = parse_decimal(text);
  if (!v) throw Problem{what + " is not a decimal integer: \"" + std::string(text) + "\""};
  return *v;
}

// A piece as found in file order; finish later splits it between stage_.pieces and stage_.initial.
struct Placed {
  BlockPiece piece;
  int anchor;
  bool heroine;
};

class BlockMapReader {
 public:
  BlockStage read(const pugi::xml_document& doc);

 private:
  void read_size(const pugi::xml_node& game);
  void read_entry(const pugi::xml_node& map);
  void read_bar(const pugi::xml_node& child, DLCBlockType type, int anchor, bool locked,
                const std::string& where);
  void read_room_or_cloud(const pugi::xml_node& map, int anchor, bool locked,
                          const std::string& where);
  void place(const BlockPiece& p, int anchor, bool heroine, const std::string& where);
  void occupy(int cell, const std::string& where);
  void finish();

  BlockStage stage_;
  std::vector<Placed> placed_;
  std::vector<char> occupied_;
};

BlockStage BlockMapReader::read(const pugi::xml_document& doc) {
  pugi::xml_node game = doc.document_element();
  if (!game || std::string_view(game.name()) != "Game")
    throw Problem{"the root element is not \"Game\""};
  read_size(game);
  std::vector<pugi::xml_node> maps;
  collect_elements(game, "Map", maps);
  for (const auto& m : maps) read_entry(m);
  finish();
  // Moves the member out, so one reader serves one document.
  return std::move(stage_);
}

void BlockMapReader::read_size(const pugi::xml_node& game) {
  pugi::xml_attribute c = game.attribute("column"), r = game.attribute("row");
  if (!c) throw Problem{"\"Game\" has no \"column\" attribute"};
  if (!r) throw Problem{"\"Game\" has no \"row\" attribute"};
  long cols = number(c.value(), "\"Game\" attribute \"column\"");
  long rows = number(r.value(), "\"Game\" attribute \"row\"");
  if (cols < 1 || rows < 1) throw Problem{"the grid must be at least 1 x 1"};
  // Anchors and heroine_cell are stored as std::uint8_t, so the cell count is capped: 15 x 17 =
  // 255 cells pass with a highest index of 254, while 16 x 16 = 256 is refused.
  if (cols * rows > kMaxBlockCells) throw Problem{"the grid is larger than the model accepts"};
  stage_.columns = static_cast<int>(cols);
  stage_.rows = static_cast<int>(rows);
  occupied_.assign(static_cast<std::size_t>(cols * rows), 0);
  stage_.fixed_cells.assign(occupied_.size(), 0);
}

// The first child that matches decides the kind, in the order horizontal, vertical, square, then
// room or cloud; an entry with both a horizontal and a vertical child becomes a horizontal bar.
void BlockMapReader::read_entry(const pugi::xml_node& map) {
  pugi::xml_attribute a = map.attribute("index");
  if (!a) throw Problem{"a \"Map\" entry has no \"index\" attribute"};
  long index = number(a.value(), "\"Map\" attribute \"index\"");
  std::string where = "\"Map\" index " + std::to_string(index);
  if (index < 0 || index >= stage_.cell_count())
    throw Problem{where + " lies outside the " + std::to_string(stage_.columns) + " x " +
                  std::to_string(stage_.rows) + " grid"};
  int anchor = static_cast<int>(index);
  bool locked = static_cast<bool>(map.child("sticked"));
  if (pugi::xml_node h = map.child("horizontal")) {
    read_bar(h, DLCBlockType::Horizontal, anchor, locked, where);
  } else if (pugi::xml_node v = map.child("vertical")) {
    read_bar(v, DLCBlockType::Vertical, anchor, locked, where);
  } else if (map.child("square")) {
    BlockPiece p;
    p.type = DLCBlockType::Squeare;
    p.length = 2;
    p.locked = locked;
    place(p, anchor, false, where);
  } else {
    read_room_or_cloud(map, anchor, locked, where);
  }
}

void BlockMapReader::read_bar(const pugi::xml_node& child, DLCBlockType type, int anchor,
                              bool locked, const std::string& where) {
  long n = number(child.child_value(), where + " <" + child.name() + ">");
  if (n < 2 || n > 4)
    throw Problem{where + " has a bar length of " + std::to_string(n) + ", outside 2 to 4"};
  BlockPiece p;
  p.type = type;
  p.length = static_cast<int>(n);
  p.locked = locked;
  place(p, anchor, false, where);
}

void BlockMapReader::read_room_or_cloud(const pugi::xml_node& map, int anchor, bool locked,
                                        const std::string& where) {
  pugi::xml_node dir = map.child("direction");
  bool cloud = static_cast<bool>(map.child("cloud"));
  if (dir && cloud)
    throw Problem{where + " puts a room and a cloud on one cell (overlapping pieces)"};
  if (dir) {
    // type and length keep their defaults, Horizontal and 1, which makes the room one cell in
    // place and fill_occupancy.
    BlockPiece p;
    p.room = true;
    // A number outside 1 to 4 is accepted and yields an opening of None, a room that walk_test
    // lets nobody enter or leave.
    p.opening = direction_from_map_value(number(dir.child_value(), where + " <direction>"));
    bool heroine = static_cast<bool>(map.child("character"));
    // The heroine's own room is never a goal, so a stage does not start out cleared.
    p.goal = !heroine && map.child("goal");
    p.locked = locked || p.goal;
    place(p, anchor, heroine, where);
  } else if (cloud) {
    BlockPiece p;
    p.cloud = true;
    p.locked = locked;
    place(p, anchor, false, where);
  } else {
    occupy(anchor, where);  // an entry without a piece still takes its cell
    // fill_occupancy copies these cells into each grid, since no entry in pieces stands for them.
    stage_.fixed_cells[static_cast<std::size_t>(anchor)] = 1;
  }
}

void BlockMapReader::occupy(int cell, const std::string& where) {
  char& o = occupied_[static_cast<std::size_t>(cell)];
  if (o)
    throw Problem{where + " overlaps another piece at " + std::to_string(cell % stage_.columns) +
                  "," + std::to_string(cell / stage_.columns)};
  o = 1;
}

void BlockMapReader::place(const BlockPiece& p, int anchor, bool heroine, const std::string& where) {
  int x = anchor % stage_.columns, y = anchor / stage_.columns;
  int w = p.type == DLCBlockType::Horizontal ? p.length : p.type == DLCBlockType::Squeare ? 2 : 1;
  int h = p.type == DLCBlockType::Vertical ? p.length : p.type == DLCBlockType::Squeare ? 2 : 1;
  // Checked before occupy, because cells are plain indexes: with 6 columns a bar of 3 at cell 10
  // has x = 4, and 4 + 3 = 7 exceeds 6, where its last cell would otherwise wrap to the next row.
  if (x + w > stage_.columns || y + h > stage_.rows)
    throw Problem{where + " places a piece that leaves the grid"};
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) occupy(anchor + dx + dy * stage_.columns, where);
  placed_.push_back({p, anchor, heroine});
}

void BlockMapReader::finish() {
  int heroines = 0, goals = 0, heroine_cell = 0;
  for (const Placed& pl : placed_) {
    if (pl.heroine) {
      ++heroines;
      heroine_cell = pl.anchor;
    }
    goals += pl.piece.goal;
  }
  if (heroines == 0) throw Problem{"no room holds the heroine (\"character\")"};
  if (heroines > 1) throw Problem{"more than one room holds the heroine"};
  if (goals == 0) throw Problem{"no goal room"};
  // Keep identical pieces next to each other, numbered by group.
  std::vector<std::size_t> order(placed_.size());
  std::iota(order.begin(), order.end(), 0);
  // The index of the first placed piece with the same shape, found at i itself at the latest.
  // Shapes A, B, A, C rank 0, 1, 0, 3 and sort to the order 0, 2, 1, 3. Group numbers may thus
  // have gaps, which canonicalize tolerates because it only tests them for equality.
  auto rank = [&](std::size_t i) {
    for (std::size_t j = 0; j <= i; ++j)
      if (placed_[j].piece.same_shape(placed_[i].piece)) return j;
    return i;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
  for (std::size_t i : order) {
    BlockPiece p = placed_[i].piece;
    // Rooms of one shape share a group even if one holds the heroine, since heroine_cell tracks
    // her separately.
    p.group = static_cast<int>(rank(i));
    stage_.pieces.push_back(p);
    stage_.initial.anchor.push_back(static_cast<std::uint8_t>(placed_[i].anchor));
  }
  stage_.initial.heroine_cell = static_cast<std::uint8_t>(heroine_cell);
  stage_.canonicalize(stage_.initial);
}

}  // namespace

ReadResult<BlockStage> read_block_stage(std::string_view xml_text, const std::string& name) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml_text.data(), xml_text.size());
  if (!parsed)
    return ReadResult<BlockStage>::failure(
        name, std::string("not XML: ") + parsed.description() + " at offset " +
                  std::to_string(parsed.offset));
  try {
    BlockMapReader reader;
    return ReadResult<BlockStage>::success(reader.read(doc));
  } catch (const Problem& p) {
    return ReadResult<BlockStage>::failure(name, p.text);
  }
}

ReadResult<BlockStage> load_block_stage(const std::string& path) {
  std::string error;
  auto text = read_text_file(path, error);
  if (!text) return ReadResult<BlockStage>::failure(path, error);
  // The path doubles as the name given to failure results.
  return read_block_stage(*text, path);
}

}  // namespace tisa::puzzle
