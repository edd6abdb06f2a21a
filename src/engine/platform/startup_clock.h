#pragma once
// Start-up timing for the benchmark: the benchmark puts its clock mark (CLOCK_MONOTONIC in
// nanoseconds) in TISA_BENCH_T0 before it starts the game; the game then reports the time
// from that mark to its first presented frame, and with TISA_BENCH_MARKS=1 to each step of
// the start, so the benchmark can say where the time goes. Without the variables nothing is
// printed.

namespace tisa::engine {

// Milliseconds since the benchmark's mark; negative without one.
double MsSinceBenchMark();
// Prints "startup-mark WHAT MS" when marks are asked for.
void StartupMark(const char* what);

}  // namespace tisa::engine
