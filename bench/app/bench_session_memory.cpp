// The peak memory of one long session: a single game, headless, visiting every scene and
// random stages in turn with random play (clicks, drags, keys, waits, window size changes)
// in each, as a player who never quits would. Reports the peak resident memory of the
// process against the 100 MB goal, and the memory after the first scene for comparison.
//   bench_session_memory [SECONDS=300] [SEED=1]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/application.h"
#include "engine/core/app_control.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "game/stage_code.h"
#include "harness/random_play.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalMb = 100;
constexpr int kTurnsPerVisit = 40;

// Resident and peak resident memory of this process, in MB.
std::pair<double, double> Memory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  double rss = 0, peak = 0;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) rss = std::atof(line.c_str() + 6) / 1024;
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) / 1024;
  }
  return {rss, peak};
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 300;
  const uint32_t seed = argc > 2 ? uint32_t(std::atol(argv[2])) : 1u;
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::path data = std::filesystem::temp_directory_path() / "tisa-bench-session";
  std::filesystem::remove_all(data);
  tisa::engine::SetLogToStderr(false);
  tisa::app::AppOptions o;
  o.headless = true;
  o.dataDir = data.string();
  tisa::app::Application app;
  if (!app.Init(o)) return 1;
  tisa::testing::RandomPlay play(app, seed);
  std::vector<std::string> stages = tisa::testing::PlayableStageCodes();
  std::mt19937 pick(seed);
  long visits = 0, turns = 0, quits = 0;
  double firstSceneMb = 0;
  // Where the peak was reached: the scene, the window and the pictures kept then.
  struct Worst {
    double mb = 0;
    std::string where;
    int width = 0, height = 0;
    size_t pictureBytes = 0;
  } worst;
  size_t mostPictureBytes = 0;
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (size_t next = 0; Clock::now() < end; ++next, ++visits) {
    // Every scene in turn, and a random stage after each.
    size_t scenes = tisa::game::scene::kAll.size();
    if (next % 2 == 0) {
      app.world().LoadScene(std::string(tisa::game::scene::kAll[(next / 2) % scenes]));
    } else {
      const std::string& code = stages[std::uniform_int_distribution<size_t>(0, stages.size() - 1)(pick)];
      tisa::game::Manager::Instance()->LoadGame(*tisa::game::ParseStageCode(code));
    }
    for (int t = 0; t < kTurnsPerVisit && Clock::now() < end; ++t, ++turns) {
      play.Turn();
      if (play.quit()) {
        // The quit button: this session plays on, as if the player had started again.
        tisa::engine::AppControl::ClearQuit();
        play.PlayOn();
        ++quits;
      }
      size_t pictures = app.renderer().pictures().textureBytes();
      mostPictureBytes = std::max(mostPictureBytes, pictures);
      if (double rss = Memory().first; rss > worst.mb)
        worst = {rss, app.world().activeSceneName(), app.platform().width(), app.platform().height(), pictures};
    }
    if (visits == 0) firstSceneMb = Memory().first;
  }
  auto [rss, peak] = Memory();
  std::printf("session of %.0f s (seed %u): %ld visits (scenes and stages), %ld turns, %ld inputs, %ld window size changes, %ld quit presses\n",
              seconds, seed, visits, turns, play.inputs(), play.resizes(), quits);
  std::printf("memory: after the first scene %.1f MB, at the end %.1f MB, peak %.1f MB = %.2f of the %.0f MB goal\n",
              firstSceneMb, rss, peak, peak / kGoalMb, kGoalMb);
  std::printf("largest resident memory seen %.1f MB in %s at %d x %d with %.1f MB of pictures kept; most pictures kept %.1f MB\n",
              worst.mb, worst.where.c_str(), worst.width, worst.height, double(worst.pictureBytes) / 1048576,
              double(mostPictureBytes) / 1048576);
  std::fflush(stdout);
  std::_Exit(0);  // as the game does: quitting waits for no background work
}
