// bench_hint: the hint's search (the interface's limits: 400,000 states, 64 MB) from the start
// of every shipped room stage. The search runs on a worker thread, so the figure that matters
// is how long a player waits for the answer, in frames of 16.7 ms, and how often it gives up.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/room_solver.h"
#include "puzzle/room_stage_reader.h"

int main() {
  namespace fs = std::filesystem;
  tisa::puzzle::SolveLimits limits;
  limits.max_states = 400'000;
  limits.max_memory_bytes = std::size_t(64) << 20;
  std::vector<double> ms;
  int solved = 0, unknown = 0, unsolvable = 0;
  std::string worst;
  double worstMs = 0;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(TISA_RESOURCE_DIR) / "XML")) {
    std::string n = e.path().filename().string();
    if ((n[0] == 'C' || n[0] == 'B') && n.size() == 8) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    auto stage = tisa::puzzle::load_room_stage(file.string());
    if (!stage.value) continue;
    auto t0 = std::chrono::steady_clock::now();
    auto result = tisa::puzzle::solve_rooms_from(*stage.value, stage.value->initial, limits);
    double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ms.push_back(t);
    if (result.status == tisa::puzzle::SolveStatus::Solvable) ++solved;
    else if (result.status == tisa::puzzle::SolveStatus::Unsolvable) ++unsolvable;
    else ++unknown;
    if (t > worstMs) {
      worstMs = t;
      worst = file.stem().string();
    }
  }
  if (ms.empty()) {
    std::printf("no stages\n");
    return 1;
  }
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  double median = sorted[sorted.size() / 2];
  std::printf("stages %zu  solved %d  no-way %d  gave-up %d\n", ms.size(), solved, unsolvable, unknown);
  std::printf("answer median %.1f ms (%.2f frames)  worst %.1f ms (%.2f frames, %s)\n", median, median / 16.7,
              worstMs, worstMs / 16.7, worst.c_str());
  return 0;
}
