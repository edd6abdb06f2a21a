#pragma once
// One stage file's answer from tisa-solve, and its text and JSON forms.
#include <cstddef>
#include <string>
#include <vector>

#include "puzzle/solve_types.h"

namespace tisa::solve {

struct SolveReport {
  std::string file;
  std::string kind;  // "rooms" or "blocks"
  std::string status;  // "solvable", "unsolvable", "unknown" or "unreadable"
  std::string error;   // the reader's message, or why the search stopped
  std::vector<std::string> moves;
  puzzle::SearchStats stats;
  int start3 = -1, start2 = -1;  // room stages: the star thresholds of the map
};

std::string to_text(const SolveReport& r);
std::string to_json(const std::vector<SolveReport>& reports);

}  // namespace tisa::solve
