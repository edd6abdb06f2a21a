// Solver benchmarks. Each solve is set against a floor measured in the same
// run: the same search machinery walking the same number of states of the same
// key size, with rules that cost nothing (every state emits four fresh keys).
// The ratio says how much the rules of the board add to bare searching.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "puzzle/bfs_search.h"
#include "puzzle/block_solver.h"
#include "puzzle/block_stage_reader.h"
#include "puzzle/room_solver.h"
#include "puzzle/room_stage_reader.h"
#include "floor_space.h"

namespace {

using namespace tisa::puzzle;
using tisa::puzzle::bench::FloorSpace;

std::string data(const char* name) { return std::string(TISA_PUZZLE_BENCH_DATA) + "/" + name; }


double floor_seconds(std::size_t key_size, std::size_t states) {
  // A board key shorter than eight bytes is raised to eight, for example 5 to 8; longer keys keep
  // their size.
  FloorSpace space(std::max<std::size_t>(key_size, 8), states);
  auto t0 = std::chrono::steady_clock::now();
  BfsResult r = BfsSearch<FloorSpace>(space, SolveLimits{}).run();
  benchmark::DoNotOptimize(r.stats.stored);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Times the solves by hand as well, because the counters need seconds per solve. The number of
// stored states from the last solve sets the size of the floor search, which runs once after the
// loop and so stays out of the benchmark's own time. A solve of 30 ms against a floor of 10 ms
// gives a ratio of 3.
template <class Solve>
void run(benchmark::State& state, std::size_t key_size, Solve&& solve) {
  SearchStats last;
  std::size_t length = 0;
  double total = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    auto s = solve();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s.status != SolveStatus::Solvable) state.SkipWithError("stage not solved");
    last = s.stats;
    length = s.moves.size();
  }
  double per_solve = total / static_cast<double>(state.iterations());
  state.counters["length"] = static_cast<double>(length);
  state.counters["explored"] = static_cast<double>(last.explored);
  state.counters["states_per_s"] = static_cast<double>(last.explored) / per_solve;
  state.counters["ratio_to_floor"] = per_solve / floor_seconds(key_size, last.stored);
}

void BM_RoomSolve6x4(benchmark::State& state) {
  auto stage = load_room_stage(data("room_6x4.xml"));
  if (!stage.ok()) {
    // Without a stage there is no value to dereference, so the benchmark ends here with the
    // reader's message.
    state.SkipWithError(stage.error.c_str());
    return;
  }
  run(state, stage.value->initial.key_size(), [&] { return solve_rooms(*stage.value); });
}
BENCHMARK(BM_RoomSolve6x4)->Unit(benchmark::kMillisecond);

void BM_BlockSolve6x6(benchmark::State& state) {
  auto stage = load_block_stage(data("D_block_6x6.xml"));
  if (!stage.ok()) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  // The stage is loaded once, outside the timed loop, so reading the file does not count.
  run(state, stage.value->initial.key_size(), [&] { return solve_blocks(*stage.value); });
}
BENCHMARK(BM_BlockSolve6x6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
