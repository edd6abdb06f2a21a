/*
 * Turns a solver's verdict into a lowercase word, or "?" for a value outside the enum.
 */
#include "puzzle/solve_types.h"

namespace tisa::puzzle {

std::string_view to_string(SolveStatus s) {
  switch (s) {
    case SolveStatus::Solvable: return "solvable";
    case SolveStatus::Unsolvable: return "unsolvable";
    case SolveStatus::Unknown: return "unknown";
  }
  return "?";
}

}  // namespace tisa::puzzle
