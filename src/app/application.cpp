#include "app/application.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "app/scene_table.h"
#include "menus/sound_manager.h"
#include "story/story_hooks.h"
#include "engine/core/app_control.h"
#include "engine/media/audio_system.h"
#include "engine/platform/background_work.h"
#include "engine/platform/data_folder.h"
#include "engine/render/font_library.h"
#include "engine/ui/event_system.h"
#include "engine/media/ffmpeg_api.h"
#include "engine/media/video_player.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_preparer.h"
#include "engine/ui/localization.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/safe_file.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/startup_clock.h"
#include "game/manager.h"
#include "game/run_options.h"

namespace tisa::app {
namespace {

// The interface language a command-line code selects ("eng" -> "English"), or nothing.
std::string LanguageName(const std::string& code) {
  auto value = game::LangFromCode(code);
  return value ? std::string(*game::LangName(*value)) : std::string();
}

// Pictures, video frames and window surfaces are large buffers made and freed scene after
// scene. The allocator would otherwise raise its own limit for mapping them apart after the
// first one is freed and then keep the later ones in its heap, where freed ones are not
// given back: a long session would grow by tens of megabytes. With a fixed limit every large
// buffer is mapped apart and returned when freed.
void KeepLargeBuffersReturnable() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

Application::Application() = default;
Application::~Application() {
  // Tests make many applications in one process: the loader must not outlive its process'
  // statics there. The game itself leaves it running (LeaveBackgroundWork) and ends at once.
  if (preload_.joinable()) preload_.join();
  story::SetPicturePrefetcher({});
  story::SetMusicInstaller({});
  engine::VideoPlayer::SetWaitForFrames(false);
  if (gameClockForAudio_) {
    auto origin = std::chrono::steady_clock::now();
    engine::AudioSystem::Shared().SetClock(
        [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); });
  }
  world_.reset();  // components first, then the textures they drew with
  renderer_.reset();
}

std::string FirstScene(const AppOptions& options) { return options.scene.empty() ? "01.Title" : options.scene; }

// Reads a replay file and lets it set how the run starts; false (logged) when refused.
static bool LoadReplay(AppOptions& options, std::optional<engine::Replay>& replay) {
  std::ifstream in(options.replay, std::ios::binary);
  if (!in) {
    engine::LogError("replay " + options.replay + ": cannot be read");
    return false;
  }
  std::string text{std::istreambuf_iterator<char>(in), {}};
  std::string error;
  replay = engine::ParseReplay(text, &error);
  if (!replay) {
    engine::LogError("replay " + options.replay + " refused: " + error);
    return false;
  }
  std::string why;
  AppOptions started;
  std::vector<std::string> args = {"--scene", replay->scene};
  if (!replay->stage.empty()) args.insert(args.end(), {"--stage", replay->stage});
  if (!ParseCommandLine(args, &why)) {
    engine::LogError("replay " + options.replay + " refused: " + why);
    replay.reset();
    return false;
  }
  options.scene = replay->scene;
  options.stage = replay->stage;
  options.lang = replay->lang;
  options.control = replay->control;
  options.tester = options.tester || replay->tester;  // --tester still adds them to an older file
  if (replay->width > 0) {
    options.windowed = true;
    options.sizeGiven = true;
    options.width = replay->width;
    options.height = replay->height;
  }
  return true;
}

bool Application::Init(const AppOptions& given) {
  engine::StartupMark("init");
  AppOptions options = given;
  engine::AppControl::ClearQuit();  // a quit asked of an earlier run in this process is not this one's
  KeepLargeBuffersReturnable();
  if (!options.replay.empty() && !LoadReplay(options, replay_)) return false;
  options_ = options;
  if (!options.resourceDir.empty()) engine::SetResourceRoot(options.resourceDir);
  engine::SetDataFolder(options.dataDir);
  engine::SetLogFile((engine::DataFolder() / "tisa.log").string());
  engine::PlayerPrefs::Reload();
  engine::StartupMark("settings");

  game::RunOptions run = game::GetRunOptions();  // keeps what a caller set before (the tester flag)
  // A replay runs with the shortcuts its file (or --tester) asks for, whatever an earlier
  // run in this process had.
  run.tester = replay_ ? options.tester : run.tester || options.tester;
  run.windowed = options.windowed;
  run.sizeGiven = options.sizeGiven;
  run.width = options.width;
  run.height = options.height;
  game::SetRunOptions(run);

  // The text face opens while the window does (both take a few milliseconds).
  engine::FontLibrary::Shared().LoadAhead(
      engine::FontLibrary::FaceForLanguage(LanguageName(options.lang.empty() ? "kor" : options.lang)));
  engine::PlatformOptions p;
  p.headless = options.headless;
  p.windowed = options.windowed;
  p.width = options.width;
  p.height = options.height;
  p.gpu = options.gpu;
  if (!platform_.Init(p)) return false;
  engine::StartupMark("window");
  // Headless runs make no sound; the audio service then runs silent but keeps time.
  if (options.headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::AudioSystem::Shared().Init();
  engine::StartupMark("audio");

  world_ = std::make_unique<engine::World>();
  seed_ = replay_ ? replay_->seed : options.headless ? 12345u : uint32_t(SDL_GetTicks64() ^ 0x9e3779b9u);
  world_->SeedRandom(seed_);
  // A silent sound lasts its clip's length; with a fixed frame step that length is counted in
  // game time, so a scene that waits for a sound waits the same frames in every run (a
  // replay played slower or faster ends the same).
  if (options.headless || !options.replay.empty() || !options.record.empty()) {
    engine::World* world = world_.get();
    engine::AudioSystem::Shared().SetClock([world] { return double(world->time().unscaledTime); });
    gameClockForAudio_ = true;
  }
  // Pictures are made in the frame that asks for them in headless, recorded and replayed runs:
  // a scene that waits for its pictures (a background load, a story's first line) then waits
  // the same frames in every run, so a replay in a window ends as its recording did.
  const bool picturesInFrame = options.headless || !options.record.empty() || !options.replay.empty();
  engine::VideoPlayer::SetWaitForFrames(picturesInFrame);  // videos likewise show every frame at its time
  renderer_ = std::make_unique<engine::Renderer>(platform_.renderer(), (engine::DataFolder() / "cache").string(),
                                                 picturesInFrame);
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
  engine::StartupMark("world");

  // --lang sets the language of this run only; the stored choice stays.
  if (!options.lang.empty()) {
    if (LanguageName(options.lang).empty())
      engine::LogWarning("unknown language code '" + options.lang + "'");
    else
      game::Manager::SetRunLanguage(options.lang);
  }
  if (!options.record.empty()) StartRecording(options.record);
  world_->SwitchSceneNow(FirstScene(options));
  engine::StartupMark("first-scene");
  // The game manager comes with the first scene: it loads the progress and the language.
  game::Manager* manager = game::Manager::Instance();
  engine::StartupMark("manager");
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
  double ms = engine::MsSinceBenchMark();
  if (ms < 0) return;
  std::printf("first-frame-ms %.3f\n", ms);
  std::fflush(stdout);
}

float Application::FrameTime() {
  // Recorded and replayed sessions step as headless runs do, so that they replay exactly.
  if (options_.headless || replay_ || !recordFile_.empty()) return 1.0f / 60.0f;
  uint64_t now = SDL_GetTicks64();
  float dt = float(now - lastTicks_) / 1000.0f;
  lastTicks_ = now;
  // A long stall (a dragged window) must not make the game jump.
  return std::clamp(dt, 0.001f, 0.1f);
}

bool Application::RunFrame() {
  bool running = true;
  if (replay_) {
    // The recorded inputs of this frame; the player's own are read (for quitting) and dropped.
    while (replayNext_ < replay_->entries.size() && replay_->entries[replayNext_].frame <= frames_) {
      const engine::InputRecord& input = replay_->entries[replayNext_++].input;
      if (input.kind == engine::InputRecord::Kind::WindowSize) ResizeWindow(int(input.position.x), int(input.position.y));
      else world_->input().Feed(input);
    }
    engine::Input ignored;
    running = platform_.PollEvents(ignored, world_->eventSystem());
  } else {
    running = platform_.PollEvents(world_->input(), world_->eventSystem());
  }
  if (frames_ == 0) engine::StartupMark("events");
  world_->Step(FrameTime());
  // A quit button ends the run after its frame.
  if (engine::AppControl::QuitRequested()) running = false;
  if (frames_ == 0) engine::StartupMark("step");
  platform_.Present();
  if (++frames_ == 1) {
    ReportFirstFrame();
    // The video libraries load in the background once the first frame is up, so neither
    // the start nor the first video or clip waits for them.
    // It holds a background-work mark from before it starts until it is done.
    auto mark = std::make_shared<engine::BackgroundWork>();
    preload_ = std::thread([mark] { engine::FfmpegAvailable(); });
  }
  return running;
}

void Application::ResizeWindow(int width, int height) {
  platform_.ResizeWindow(width, height);
  // The window event reaches the input (and a recording) with the next frame's events; a
  // replay has none of its own, so the size is applied here and the event dropped.
}

void Application::StartRecording(const std::string& file) {
  recordFile_ = file;
  recording_ = engine::Replay{};
  recording_.seed = seed_;
  recording_.scene = FirstScene(options_);
  recording_.stage = options_.stage;
  recording_.lang = options_.lang;
  recording_.control = options_.control;
  recording_.tester = game::GetRunOptions().tester;
  if (options_.windowed) {
    recording_.width = options_.width;
    recording_.height = options_.height;
  }
  world_->input().SetObserver([this](const engine::InputRecord& input) {
    recording_.entries.push_back({frames_, input});
  });
}

std::string Application::RecordingText() const {
  engine::Replay r = recording_;
  r.frames = frames_;
  // Inputs after the last frame changed nothing.
  std::erase_if(r.entries, [&](const engine::ReplayEntry& e) { return e.frame >= r.frames; });
  return engine::FormatReplay(r);
}

bool Application::SaveRecording() {
  if (recordFile_.empty()) return false;
  return engine::WriteFileAtomically(recordFile_, RecordingText());
}

void Application::LeaveBackgroundWork() {
  if (preload_.joinable()) preload_.detach();
}

int Application::Run() {
  while (RunFrame()) {
    if (options_.frames > 0 && frames_ >= options_.frames) break;
    if (replay_ && frames_ >= replay_->frames) break;
    if (!options_.headless) {
      // Keep to the game's frame rate (60 unless it asks otherwise) without a vsync'd renderer.
      uint64_t budget = uint64_t(engine::AppControl::FrameBudgetMs());
      uint64_t spent = SDL_GetTicks64() - lastTicks_;
      if (spent < budget) SDL_Delay(uint32_t(budget - spent));
    }
  }
  if (!recordFile_.empty() && !SaveRecording()) engine::LogError("recording not written: " + recordFile_);
  if (!options_.screenshot.empty()) {
    renderer_->pictures().WaitIdle();
    renderer_->Draw(*world_);
    if (!renderer_->Screenshot(options_.screenshot)) return 1;
  }
  return 0;
}

}  // namespace tisa::app
