// Start to first drawn frame of the title scene, and start to exit of a one-frame run, against
// a bare SDL window presenting one frame, in the same run. Each program is started fresh and
// reports when its first frame was presented, measured from a clock mark taken just before
// it was started; the exit is when the benchmark sees it end. Prints medians, the ratios and
// the peak memory of each. With --marks the game's own start-up steps are printed too.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
  double firstFrameMs = -1, exitMs = -1, peakMb = 0;
  std::string output;
};

double MsSince(const timespec& t0) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double(now.tv_sec - t0.tv_sec) * 1e9 + double(now.tv_nsec - t0.tv_nsec)) / 1e6;
}

Run RunOnce(const std::vector<std::string>& argv) {
  Run run;
  int out[2];
  if (pipe(out) != 0) return run;
  timespec t0{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  std::string mark = std::to_string(double(t0.tv_sec) * 1e9 + double(t0.tv_nsec));
  pid_t pid = fork();
  if (pid == 0) {
    setenv("TISA_BENCH_T0", mark.c_str(), 1);
    dup2(out[1], 1);
    close(out[0]);
    if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, 2);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  double exitMs = MsSince(t0);
  size_t at = text.find("first-frame-ms ");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return run;
  run.firstFrameMs = std::atof(text.c_str() + at + 15);
  run.exitMs = exitMs;
  run.peakMb = double(usage.ru_maxrss) / 1024.0;
  run.output = std::move(text);
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  bool marks = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--marks") marks = true;
    else runs = std::max(1, std::atoi(argv[i]));
  }
  if (marks) setenv("TISA_BENCH_MARKS", "1", 1);
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char dir[] = "/tmp/tisa-bench-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  std::vector<std::string> game = {TISA_BIN, "--windowed", "--size", "1920x1080", "--frames", "1", "--data-dir", dir};
  std::vector<std::string> bare = {BARE_BIN};
  std::vector<double> gFirst, bFirst, gExit, bExit, gPeak, bPeak;
  for (int i = 0; i < runs; ++i) {
    Run rb = RunOnce(bare), rg = RunOnce(game);
    if (rb.firstFrameMs < 0 || rg.firstFrameMs < 0) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
    if (marks && i == 0) std::fputs(rg.output.c_str(), stdout);
    bFirst.push_back(rb.firstFrameMs);
    gFirst.push_back(rg.firstFrameMs);
    bExit.push_back(rb.exitMs);
    gExit.push_back(rg.exitMs);
    bPeak.push_back(rb.peakMb);
    gPeak.push_back(rg.peakMb);
  }
  double gf = Median(gFirst), bf = Median(bFirst), ge = Median(gExit), be = Median(bExit);
  std::printf("start to first frame: game %.1f ms, bare SDL window %.1f ms, ratio %.2f (budget 1.5)\n", gf, bf, gf / bf);
  std::printf("start to exit of a one-frame run: game %.1f ms, bare SDL window %.1f ms, ratio %.2f (budget 2.0)\n", ge,
              be, ge / be);
  std::printf("peak memory: game %.1f MB, bare SDL window %.1f MB (medians of %d runs)\n", Median(gPeak), Median(bPeak),
              runs);
  return 0;
}
