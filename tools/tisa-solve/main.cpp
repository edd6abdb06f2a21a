// tisa-solve FILE...: for each stage file, whether it can be solved, its
// shortest solution and how much searching that took. Files whose name starts
// with "D" are block-slide stages; others are room-sliding stages.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/block_solver.h"
#include "puzzle/block_stage_reader.h"
#include "puzzle/room_solver.h"
#include "puzzle/room_stage_reader.h"
#include "solve_report.h"

namespace {

using namespace tisa;

struct Options {
  bool json = false;
  std::string kind;  // "", "rooms" or "blocks"
  puzzle::SolveLimits limits;
  std::vector<std::string> files;
};

void usage() {
  std::fputs(
      "usage: tisa-solve [--json] [--kind rooms|blocks] [--max-states N] [--max-memory-mb N]\n"
      "                  [--allow-timing] FILE...\n"
      "Files named D*.xml are block-slide stages unless --kind says otherwise.\n",
      stderr);
}

// strtoull accepts a leading minus and wraps the value, so "-5" is refused by its first character.
// An empty string would otherwise pass, because nothing is parsed and end already points at the
// terminator; "12x" stops at x and is refused.
std::optional<std::size_t> count_arg(const char* s) {
  char* end = nullptr;
  unsigned long long v = std::strtoull(s, &end, 10);
  if (!s[0] || *end || s[0] == '-') return std::nullopt;
  return static_cast<std::size_t>(v);
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the option's argument and advances the loop's own i, so the argument is not read again
    // as an option or a file. At the end of argv it gives nullptr and leaves i alone, which the
    // callers turn into a usage error.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--json") {
      o.json = true;
    } else if (a == "--allow-timing") {
      o.limits.allow_timing_dependent = true;
    } else if (a == "--kind") {
      const char* v = value();
      if (!v || (std::string(v) != "rooms" && std::string(v) != "blocks")) return std::nullopt;
      o.kind = v;
    } else if (a == "--max-states" || a == "--max-memory-mb") {
      const char* v = value();
      auto n = v ? count_arg(v) : std::nullopt;
      if (!n) return std::nullopt;
      // The shift by 20 turns megabytes into bytes: 64 becomes 67108864.
      if (a == "--max-states") o.limits.max_states = *n;
      else o.limits.max_memory_bytes = *n << 20;
    } else if (a.size() > 1 && a[0] == '-') {
      return std::nullopt;
    } else {
      o.files.push_back(a);
    }
  }
  if (o.files.empty()) return std::nullopt;
  return o;
}

// A forced kind wins over the name. Otherwise only the part after the last slash counts, so
// "D/12.xml" is rooms and "stages/d12.xml" is blocks.
std::string kind_of(const std::string& path, const std::string& forced) {
  if (!forced.empty()) return forced;
  std::size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return (!base.empty() && (base[0] == 'D' || base[0] == 'd')) ? "blocks" : "rooms";
}

// Shared by both solvers, whose move types differ; name turns one move into text. Moves are
// appended, so r must arrive with an empty list.
template <class Move, class Name>
void fill(solve::SolveReport& r, const puzzle::Solution<Move>& s, Name&& name) {
  r.status = std::string(puzzle::to_string(s.status));
  r.stats = s.stats;
  r.error = s.reason;
  for (const Move& m : s.moves) r.moves.push_back(name(m));
}

solve::SolveReport solve_file(const std::string& path, const Options& o) {
  solve::SolveReport r;
  r.file = path;
  r.kind = kind_of(path, o.kind);
  if (r.kind == "blocks") {
    auto read = puzzle::load_block_stage(path);
    if (!read.ok()) {
      r.status = "unreadable";
      r.error = read.error;
      return r;
    }
    int cols = read.value->columns;
    fill(r, puzzle::solve_blocks(*read.value, o.limits),
         [cols](const puzzle::BlockMove& m) { return puzzle::to_string(m, cols); });
    return r;
  }
  auto read = puzzle::load_room_stage(path);
  if (!read.ok()) {
    r.status = "unreadable";
    r.error = read.error;
    return r;
  }
  // Only room stages set these; block stages keep -1, which makes the JSON leave both out.
  r.start3 = read.value->start3;
  r.start2 = read.value->start2;
  fill(r, puzzle::solve_rooms(*read.value, o.limits),
       [](const puzzle::RoomMove& m) { return puzzle::to_string(m); });
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) {
    usage();
    return 2;
  }
  std::vector<solve::SolveReport> reports;
  bool all_solved = true;
  for (const std::string& f : options->files) {
    reports.push_back(solve_file(f, *options));
    const solve::SolveReport& r = reports.back();
    // One unsolvable, unknown or unreadable file makes the exit status 1, but the remaining files
    // are still processed.
    all_solved = all_solved && r.status == "solvable";
    if (!options->json) {
      std::FILE* out = r.status == "unreadable" ? stderr : stdout;
      std::fputs(solve::to_text(r).c_str(), out);
    }
  }
  // The JSON is one array, so it waits for the last file; unreadable files appear in it rather
  // than on stderr.
  if (options->json) std::fputs(solve::to_json(reports).c_str(), stdout);
  return all_solved ? 0 : 1;
}
