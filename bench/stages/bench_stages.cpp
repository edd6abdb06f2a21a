// Proving every shipped stage: the solver finds the shortest solution of all
// 145 stage files (resources/XML) one after the other on one thread. The goal
// is under 10 s; the counters give the time against that budget and against a
// floor measured in the same run (the same search machinery walking as many
// states of the same key sizes with rules that cost nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "puzzle/bfs_search.h"
#include "puzzle/block_solver.h"
#include "puzzle/block_stage_reader.h"
#include "puzzle/room_solver.h"
#include "puzzle/room_stage_reader.h"
#include "floor_space.h"

namespace {

using namespace tisa::puzzle;
using tisa::puzzle::bench::FloorSpace;

std::vector<std::string> codes() {
  std::vector<std::string> out;
  for (char kind : {'C', 'B', 'D'}) {
    int chapters = kind == 'C' ? 9 : kind == 'B' ? 3 : 4;
    for (int c = 1; c <= chapters; ++c)
      for (int s = 1; s <= 9; ++s) out.push_back(std::string(1, kind) + char('0' + c) + "S" + char('0' + s));
  }
  out.push_back("C9S0");
  return out;
}


struct Loaded {
  std::vector<RoomStage> rooms;
  std::vector<BlockStage> blocks;
  std::string error;
};

const Loaded& loaded() {
  static const Loaded l = [] {
    Loaded out;
    for (const std::string& code : codes()) {
      std::string path = std::string(TISA_RESOURCE_DIR) + "/XML/" + code + ".xml";
      if (code[0] == 'D') {
        auto r = load_block_stage(path);
        if (!r.ok()) out.error = r.error;
        else out.blocks.push_back(*r.value);
      } else {
        auto r = load_room_stage(path);
        if (!r.ok()) out.error = r.error;
        else out.rooms.push_back(*r.value);
      }
    }
    return out;
  }();
  return l;
}

void BM_ProveAllStages(benchmark::State& state) {
  const Loaded& set = loaded();
  if (!set.error.empty()) {
    state.SkipWithError(set.error.c_str());
    return;
  }
  double total = 0;
  std::size_t explored = 0, stored_rooms = 0, stored_blocks = 0;
  for (auto _ : state) {
    explored = stored_rooms = stored_blocks = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (const RoomStage& s : set.rooms) {
      auto sol = solve_rooms(s);
      if (sol.status != SolveStatus::Solvable) state.SkipWithError("a room stage is not proved");
      explored += sol.stats.explored;
      stored_rooms += sol.stats.stored;
    }
    for (const BlockStage& s : set.blocks) {
      auto sol = solve_blocks(s);
      if (sol.status != SolveStatus::Solvable) state.SkipWithError("a block stage is not proved");
      explored += sol.stats.explored;
      stored_blocks += sol.stats.stored;
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  double per_run = total / static_cast<double>(state.iterations());
  // The floor: as many states, at the larger key sizes of the two boards.
  auto floor = [](std::size_t key, std::size_t states) {
    FloorSpace space(std::max<std::size_t>(key, 8), states);
    auto t0 = std::chrono::steady_clock::now();
    BfsResult r = BfsSearch<FloorSpace>(space, SolveLimits{}).run();
    benchmark::DoNotOptimize(r.stats.stored);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  double floor_s = floor(71, stored_rooms) + floor(24, stored_blocks);
  state.counters["stages"] = static_cast<double>(set.rooms.size() + set.blocks.size());
  state.counters["seconds"] = per_run;
  state.counters["share_of_10s"] = per_run / 10.0;
  state.counters["explored"] = static_cast<double>(explored);
  state.counters["ratio_to_floor"] = per_run / floor_s;
}
BENCHMARK(BM_ProveAllStages)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
