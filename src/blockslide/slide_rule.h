#pragma once
// The one slide rule of the block-slide board, shared by the blocks (which arrows to show)
// and the controllers (whether a slide is taken): a piece moves one cell when every cell
// it enters is free; a cell outside the grid counts as occupied.
#include <functional>
#include <vector>

#include "puzzle/block_piece.h"
#include "puzzle/direction.h"

namespace tisa::blockslide {

using puzzle::DLCBlockType;
using puzzle::Direction;

// The anchor cell of a piece: leftmost cell of a horizontal bar, top cell of a vertical
// bar, top-left cell of a square, the cell itself for a one-cell piece.
struct Location {
  int x = 0;  // column
  int y = 0;  // row
  Location() = default;
  Location(int x_, int y_) : x(x_), y(y_) {}
  bool operator==(const Location&) const = default;
};

// Is the cell (column, row) occupied? Cells outside the grid must answer true.
using OccupiedFn = std::function<bool(int x, int y)>;

// The cells a slide of this piece needs free (the row or column just ahead of it).
std::vector<Location> CellsAhead(DLCBlockType type, int length, Location at, Direction d);
// The slide rule: true and the new anchor in `target` when every cell ahead is free;
// false (target untouched) otherwise, for a None piece and for any other direction.
bool SlideRule(const OccupiedFn& occupied, DLCBlockType type, int length, Location at, Direction d,
               Location* target);
// Every cell the piece covers with its anchor at `at`.
std::vector<Location> CellsOf(DLCBlockType type, int length, Location at);

}  // namespace tisa::blockslide
