#pragma once
// Limits and results shared by the solvers of both boards.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tisa::puzzle {

struct SolveLimits {
  std::size_t max_states = 30'000'000;             // stored states before giving up
  std::size_t max_memory_bytes = std::size_t(3) << 30;  // table memory before giving up
  bool allow_timing_dependent = false;  // room board: trust moves whose end rests on timing
};

enum class SolveStatus { Solvable, Unsolvable, Unknown };

std::string_view to_string(SolveStatus s);

struct SearchStats {
  std::size_t explored = 0;  // states expanded
  std::size_t stored = 0;    // distinct states seen
  std::size_t bytes = 0;     // memory held by the tables at the end
  double seconds = 0;
};

template <class Move>
struct Solution {
  SolveStatus status = SolveStatus::Unknown;
  std::vector<Move> moves;  // a shortest solution when solvable
  SearchStats stats;
  std::string reason;  // why the search stopped when the status is unknown
};

}  // namespace tisa::puzzle
