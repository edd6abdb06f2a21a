// The story player's figures, headless at 1920 x 1080:
//  - click to next line drawn: a click on the story and the frame that draws the new line,
//    against a plain frame of the same page, and as a share of the 16.7 ms frame;
//  - memory while a video plays: resident peak before and while the prologue pop-up plays
//    (or the video named by TISA_BENCH_VIDEO_ROOT/Movie/prologue.webm when set).
// Usage: bench_story [frames-of-video] [--no-prefetch]
// TISA_BENCH_RESOURCES points the run at another resource folder (art not yet merged).
// Each run starts with an empty picture cache on disk.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "story/story_hooks.h"
#include "story/story_scene_ctrl.h"
#include "story/video_popup.h"

using namespace tisa;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Resident memory now and at its peak, in MB.
std::pair<double, double> Memory() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double rss = 0, hwm = 0;
  while (status >> key) {
    if (key == "VmRSS:") status >> rss;
    else if (key == "VmHWM:") status >> hwm;
  }
  return {rss / 1024, hwm / 1024};
}

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

}  // namespace

int main(int argc, char** argv) {
  int videoFrames = argc > 1 ? std::atoi(argv[1]) : 600;
  bool prefetch = !(argc > 2 && std::string(argv[2]) == "--no-prefetch");
  app::Application app;
  app::AppOptions options;
  options.headless = true;
  options.scene = std::string(game::scene::MainMenu);
  options.lang = "eng";
  options.dataDir = "/tmp/tisa-bench-story-" + std::to_string(::getpid());
  if (!app.Init(options)) return 1;
  if (const char* root = std::getenv("TISA_BENCH_RESOURCES")) engine::SetResourceRoot(root);
  if (!prefetch) story::SetPicturePrefetcher({});
  game::Manager* manager = game::Manager::Instance();

  // Click to next line drawn, over C1S1's opening story.
  auto open0 = Clock::now();
  manager->LoadGame("C1S1");
  app.RunFrame();
  app.RunFrame();  // the player starts: its pictures are made here
  double openMs = Ms(open0, Clock::now());
  for (int i = 0; i < 3; ++i) app.RunFrame();
  auto* ctrl = app.world().FindObjectOfType<story::StorySceneCtrl>();
  if (!ctrl) {
    std::printf("no story player\n");
    return 1;
  }
  std::vector<double> plain, click, newPage;
  for (int line = 0; line < 40 && app.world().activeSceneName() == game::scene::VideoTest; ++line) {
    // Let the box unroll, timing plain frames of the page.
    for (int f = 0; f < 40; ++f) {
      auto t0 = Clock::now();
      app.RunFrame();
      plain.push_back(Ms(t0, Clock::now()));
    }
    int page = ctrl->mainImageCount();
    auto t0 = Clock::now();
    ctrl->Btn_Click();
    app.RunFrame();
    double ms = Ms(t0, Clock::now());
    (ctrl->mainImageCount() != page ? newPage : click).push_back(ms);
    if (ctrl->mainImageCount() >= static_cast<int>(ctrl->cutScenes.size())) break;
  }
  double plainMs = Median(plain), clickMs = Median(click);
  std::printf("story-plain-frame-ms %.3f\n", plainMs);
  std::printf("story-click-to-line-ms %.3f (worst %.3f, %zu clicks)\n", clickMs,
              click.empty() ? 0.0 : *std::max_element(click.begin(), click.end()), click.size());
  std::printf("story-click-to-new-page-ms %.3f (worst %.3f, %zu pages)\n", Median(newPage),
              newPage.empty() ? 0.0 : *std::max_element(newPage.begin(), newPage.end()), newPage.size());
  std::printf("story-open-two-frames-ms %.3f (pictures %s)\n", openMs, prefetch ? "made ahead" : "made when shown");
  std::printf("story-click-ratio-to-plain %.2f\n", plainMs > 0 ? clickMs / plainMs : 0);
  std::printf("story-click-share-of-frame %.2f\n", clickMs / (1000.0 / 60));

  // Memory while the prologue plays.
  if (const char* root = std::getenv("TISA_BENCH_VIDEO_ROOT")) engine::SetResourceRoot(root);
  app.world().LoadScene(game::scene::MainMenu);
  for (int i = 0; i < 3; ++i) app.RunFrame();
  auto [rssBefore, hwmBefore] = Memory();
  engine::GameObject* canvas = app.world().Find("Canvas");
  if (!canvas) return 1;
  story::VideoPopup* popup = story::OpenVideoPopup(canvas, "prologue");
  app.RunFrame();
  popup->Open();
  std::vector<double> videoFrames_ms;
  double peakRss = rssBefore;
  int played = 0;
  for (; played < videoFrames && popup->panel->IsVisible(); ++played) {
    auto t0 = Clock::now();
    app.RunFrame();
    videoFrames_ms.push_back(Ms(t0, Clock::now()));
    if (played % 30 == 0) peakRss = std::max(peakRss, Memory().first);
  }
  auto [rssAfter, hwmAfter] = Memory();
  std::printf("video-frames-played %d (video time %.2f s)\n", played, popup->player->time());
  std::printf("video-frame-ms %.3f\n", Median(videoFrames_ms));
  std::printf("video-rss-before-mb %.1f\n", rssBefore);
  std::printf("video-rss-peak-while-playing-mb %.1f\n", std::max(peakRss, rssAfter));
  std::printf("process-peak-mb %.1f (before the video %.1f)\n", hwmAfter, hwmBefore);
  return 0;
}
