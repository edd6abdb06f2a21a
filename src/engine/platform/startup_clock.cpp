#include "engine/platform/startup_clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tisa::engine {

double MsSinceBenchMark() {
  static const char* mark = std::getenv("TISA_BENCH_T0");
  if (!mark) return -1;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - std::atof(mark)) / 1e6;
}

void StartupMark(const char* what) {
  static const bool wanted = std::getenv("TISA_BENCH_MARKS") != nullptr;
  if (!wanted) return;
  double ms = MsSinceBenchMark();
  if (ms < 0) return;
  std::printf("startup-mark %s %.3f\n", what, ms);
  std::fflush(stdout);
}

}  // namespace tisa::engine
