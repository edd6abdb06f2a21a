// Start to first drawn frame of the title scene, against a bare SDL window presenting one
// frame, in the same run. Each program is started fresh and reports when its first frame was
// presented, measured from a clock mark taken just before it was started. Prints medians and
// the ratio.
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double RunOnce(const std::vector<std::string>& argv) {
  int out[2];
  if (pipe(out) != 0) return -1;
  timespec t0{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  std::string mark = std::to_string(double(t0.tv_sec) * 1e9 + double(t0.tv_nsec));
  pid_t pid = fork();
  if (pid == 0) {
    setenv("TISA_BENCH_T0", mark.c_str(), 1);
    dup2(out[1], 1);
    close(out[0]);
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
  waitpid(pid, &status, 0);
  size_t at = text.find("first-frame-ms ");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return -1;
  return std::atof(text.c_str() + at + 15);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char dir[] = "/tmp/tisa-bench-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  std::vector<std::string> game = {TISA_BIN, "--windowed", "--size", "1920x1080", "--frames", "1", "--data-dir", dir};
  std::vector<std::string> bare = {BARE_BIN};
  std::vector<double> g, b;
  for (int i = 0; i < runs; ++i) {
    double tb = RunOnce(bare), tg = RunOnce(game);
    if (tb < 0 || tg < 0) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
    b.push_back(tb);
    g.push_back(tg);
  }
  double mg = Median(g), mb = Median(b);
  std::printf("start to first frame: game %.1f ms, bare SDL window %.1f ms, ratio %.2f (budget 2.0)\n", mg, mb, mg / mb);
  return 0;
}
