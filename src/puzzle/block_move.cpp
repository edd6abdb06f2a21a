/*
 * Formats a slide for display, splitting the anchor cell into column and row.
 */
#include "puzzle/block_move.h"

namespace tisa::puzzle {

std::string to_string(const BlockMove& m, int columns) {
  return "piece at " + std::to_string(m.cell % columns) + "," + std::to_string(m.cell / columns) +
         " " + std::string(to_string(m.dir));
}

}  // namespace tisa::puzzle
