#include "app/application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/scene_table.h"
#include "menus/sound_manager.h"
#include "story/story_hooks.h"
#include "engine/core/app_control.h"
#include "engine/media/audio_system.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/event_system.h"
#include "engine/media/ffmpeg_api.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_preparer.h"
#include "engine/ui/localization.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/settings_store.h"
#include "game/manager.h"
#include "game/run_options.h"

namespace tisa::app {
namespace {

// The interface language a command-line code selects ("eng" -> "English"), or nothing.
std::string LanguageName(const std::string& code) {
  auto value = game::LangFromCode(code);
  return value ? std::string(*game::LangName(*value)) : std::string();
}

}  // namespace

Application::Application() = default;
Application::~Application() {
  if (preload_.joinable()) preload_.join();  // never leave it running into the exit
  story::SetPicturePrefetcher({});
  story::SetMusicInstaller({});
  world_.reset();  // components first, then the textures they drew with
  renderer_.reset();
}

std::string FirstScene(const AppOptions& options) { return options.scene.empty() ? "01.Title" : options.scene; }

bool Application::Init(const AppOptions& options) {
  options_ = options;
  if (!options.resourceDir.empty()) engine::SetResourceRoot(options.resourceDir);
  engine::SetDataFolder(options.dataDir);
  engine::SetLogFile((engine::DataFolder() / "tisa.log").string());
  engine::PlayerPrefs::Reload();

  game::RunOptions run = game::GetRunOptions();  // keeps what a caller set before (the tester flag)
  run.tester = run.tester || options.tester;
  run.windowed = options.windowed;
  run.sizeGiven = options.sizeGiven;
  run.width = options.width;
  run.height = options.height;
  game::SetRunOptions(run);

  engine::PlatformOptions p;
  p.headless = options.headless;
  p.windowed = options.windowed;
  p.width = options.width;
  p.height = options.height;
  p.gpu = options.gpu;
  if (!platform_.Init(p)) return false;
  // Headless runs make no sound; the audio service then runs silent but keeps time.
  if (options.headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::AudioSystem::Shared().Init();

  world_ = std::make_unique<engine::World>();
  world_->SeedRandom(options.headless ? 12345u : uint32_t(SDL_GetTicks64() ^ 0x9e3779b9u));
  renderer_ = std::make_unique<engine::Renderer>(platform_.renderer(), (engine::DataFolder() / "cache").string(),
                                                 options.headless);
  world_->SetDrawHook([this] {
    renderer_->SetWindowScale(platform_.windowScale());
    renderer_->Draw(*world_);
  });
  // The story player makes its pictures ahead through the renderer's picture cache.
  // The story player's and the title's music choose their clips the menus' way.
  story::SetMusicInstaller([](engine::GameObject& holder) { menus::InstallSceneMusic(holder); });
  story::SetPicturePrefetcher([this](const engine::Sprite& sprite, float width, float height) {
    float scale = platform_.windowScale();
    renderer_->pictures().Prefetch(sprite, width * scale, height * scale);
    return renderer_->pictures().IsReady(sprite, width * scale, height * scale);
  });
  RegisterScenes(scenes_);
  world_->SetSceneRegistry(&scenes_);
  // Loading screens prepare the next scene's pictures while they animate.
  world_->SetScenePreparer(engine::MakeScenePreparer(scenes_, *renderer_));

  // --lang sets the language of this run only; the stored choice stays.
  if (!options.lang.empty()) {
    if (LanguageName(options.lang).empty())
      engine::LogWarning("unknown language code '" + options.lang + "'");
    else
      game::Manager::SetRunLanguage(options.lang);
  }
  world_->SwitchSceneNow(FirstScene(options));
  // The game manager comes with the first scene: it loads the progress and the language.
  game::Manager* manager = game::Manager::Instance();
  if (options.control > 0) manager->testInput = options.control;
  // A headless play of a room stage's moves opens its board itself (board_play).
  const bool roomMoves = options.playMoves && !options.stage.empty() && options.stage[0] != 'D';
  if (!options.stage.empty() && !roomMoves) {
    engine::Log("start stage " + options.stage);
    manager->LoadGame(options.stage);
  }
  lastTicks_ = SDL_GetTicks64();
  return true;
}

// For the start-up benchmark: the time from its clock mark to the first presented frame.
void Application::ReportFirstFrame() {
  const char* mark = SDL_getenv("TISA_BENCH_T0");
  if (!mark) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  double ms = (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - std::atof(mark)) / 1e6;
  std::printf("first-frame-ms %.3f\n", ms);
  std::fflush(stdout);
}

float Application::FrameTime() {
  if (options_.headless) return 1.0f / 60.0f;
  uint64_t now = SDL_GetTicks64();
  float dt = float(now - lastTicks_) / 1000.0f;
  lastTicks_ = now;
  // A long stall (a dragged window) must not make the game jump.
  return std::clamp(dt, 0.001f, 0.1f);
}

bool Application::RunFrame() {
  bool running = platform_.PollEvents(world_->input(), world_->eventSystem());
  world_->Step(FrameTime());
  // A quit button ends the run after its frame.
  if (engine::AppControl::QuitRequested()) running = false;
  platform_.Present();
  if (++frames_ == 1) {
    ReportFirstFrame();
    // The video libraries load in the background once the first frame is up, so neither
    // the start nor the first video or clip waits for them.
    preload_ = std::thread([] { engine::FfmpegAvailable(); });
  }
  return running;
}

int Application::Run() {
  while (RunFrame()) {
    if (options_.frames > 0 && frames_ >= options_.frames) break;
    if (!options_.headless) {
      // Keep to the game's frame rate (60 unless it asks otherwise) without a vsync'd renderer.
      uint64_t budget = uint64_t(engine::AppControl::FrameBudgetMs());
      uint64_t spent = SDL_GetTicks64() - lastTicks_;
      if (spent < budget) SDL_Delay(uint32_t(budget - spent));
    }
  }
  if (!options_.screenshot.empty()) {
    renderer_->pictures().WaitIdle();
    renderer_->Draw(*world_);
    if (!renderer_->Screenshot(options_.screenshot)) return 1;
  }
  return 0;
}

}  // namespace tisa::app
