// The longest frame while a loading screen switches to a heavy scene in the background, in
// plain frames of 16.7 ms: first with the next scene's pictures not yet made, then again
// with them cached. The loading screen must keep animating: the budget is 3 plain frames.
//   bench_switch [TARGET_SCENE] [STAGE_CODE]     (default 06.TestSceneKo C7S4)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/world.h"
#include "game/manager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kPlainFrameMs = 1000.0 / 60;

double RunFrameMs(tisa::app::Application& app) {
  auto t0 = Clock::now();
  app.RunFrame();
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Switch {
  double longestMs = 0;
  int framesToSwitch = 0;
};

// Opens `from`, lets it settle, then loads `to` in the background and measures every frame
// until the switch has happened and the new scene has drawn a few frames.
Switch Measure(tisa::app::Application& app, const std::string& from, const std::string& to) {
  app.world().LoadScene(from);
  for (int i = 0; i < 30; ++i) app.RunFrame();
  auto load = app.world().LoadSceneAsync(to);
  Switch s;
  int after = 0;
  for (int f = 0; f < 600 && after < 10; ++f) {
    s.longestMs = std::max(s.longestMs, RunFrameMs(app));
    if (load->isDone) ++after;
    else ++s.framesToSwitch;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::string target = argc > 1 ? argv[1] : "06.TestSceneKo";
  std::string stage = argc > 2 ? argv[2] : "C7S4";
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::path data = std::filesystem::temp_directory_path() / "tisa-bench-switch";
  std::filesystem::remove_all(data);  // pictures not yet made: no disk cache either
  tisa::app::Application app;
  tisa::app::AppOptions o;
  o.scene = "03.LoadingScene";
  o.windowed = true;
  o.width = 1920;
  o.height = 1080;
  o.dataDir = data.string();
  if (!app.Init(o)) return 1;
  tisa::game::Manager::Instance()->currentStage = stage;

  std::vector<double> plain;
  for (int i = 0; i < 60; ++i) plain.push_back(RunFrameMs(app));
  std::sort(plain.begin(), plain.end());
  double median = plain[plain.size() / 2];

  Switch cold = Measure(app, "03.LoadingScene", target);
  Switch warm = Measure(app, "03.LoadingScene", target);
  std::printf("plain loading-screen frame %.2f ms\n", median);
  std::printf("switch to %s (%s), pictures not yet made: longest frame %.1f ms = %.2f plain frames, prepared in %d frames\n",
              target.c_str(), stage.c_str(), cold.longestMs, cold.longestMs / kPlainFrameMs, cold.framesToSwitch);
  std::printf("switch to %s (%s), pictures cached: longest frame %.1f ms = %.2f plain frames (budget 3), prepared in %d frames\n",
              target.c_str(), stage.c_str(), warm.longestMs, warm.longestMs / kPlainFrameMs, warm.framesToSwitch);
  return 0;
}
