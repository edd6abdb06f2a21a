// Random play on every scene, for TISA_SOAK_SECONDS a scene (skipped without it): clicks,
// drags, keys, scrolls, waits and window size changes, in runs that each start the real game
// headless on one scene (or a random stage) at a random window size, recorded as a replay
// file. After every
// turn the game must still be in one of its scenes and a settled room board must keep its
// room count with no one-sided linked pair (the error lines the game logs are listed at
// the end, each with a replay that shows it); every 25 turns the save file must read; every fifth run is replayed from its file and must end
// in the same scene, frame and pointer position. A fault names the replay file that reproduces it:
//   build/test/src/app/tisa --headless --replay FILE
//
// TISA_SOAK_DIR keeps the replays (default: a fresh folder under the build tree);
// TISA_SOAK_SEED fixes the random play (default: the clock); TISA_SOAK_KEEP=1 keeps the
// replays of clean runs too.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <algorithm>
#include <random>
#include <string>

#include "app/application.h"
#include "board/board_state.h"
#include "board/room_info.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/save_file.h"
#include "game/scene_names.h"
#include "game/stage_code.h"
#include "game/stage_map.h"
#include "harness/harness.h"
#include "harness/random_play.h"

using namespace tisa;
using Clock = std::chrono::steady_clock;

namespace {

struct Counts {
  long runs = 0, turns = 0, inputs = 0, resizes = 0, saveReads = 0, replays = 0, replaysMatched = 0, boardChecks = 0, faults = 0;
  std::map<std::string, std::string> errors;  // each error line the game logged, and a replay
};

constexpr int kTurnsPerRun = 80;

bool KnownScene(const std::string& name) {
  if (name == game::scene::TestScenePaAlias) return true;
  for (std::string_view s : game::scene::kAll)
    if (s == name) return true;
  return false;
}

// The game's resources; stage codes that have no shipped map get the test boards (room
// boards for C and B codes, block boards for D codes) in turn, so that random stages play.
std::string SoakResources() {
  namespace fs = std::filesystem;
  fs::path root = tisa::testing::StageResources("soak-resources");
  std::error_code ec;
  std::vector<fs::path> rooms, blocks;
  for (const char* folder : {"tests/board/data", "tests/puzzle/data", "tests/blockslide/data"})
    for (const auto& entry : fs::directory_iterator(fs::path(TISA_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".xml") continue;
      std::string name = entry.path().filename().string();
      (name[0] == 'D' ? blocks : rooms).push_back(entry.path());
    }
  std::sort(rooms.begin(), rooms.end());
  std::sort(blocks.begin(), blocks.end());
  size_t r = 0, b = 0;
  for (const std::string& code : tisa::testing::PlayableStageCodes()) {
    fs::path target = root / "XML" / (code + ".xml");
    if (fs::exists(target, ec)) continue;
    const fs::path& source = code[0] == 'D' ? blocks[b++ % blocks.size()] : rooms[r++ % rooms.size()];
    fs::create_symlink(source, target, ec);
  }
  return root.string();
}

class SoakRun {
 public:
  SoakRun(const std::string& scene, const std::string& stage, std::pair<int, int> size, const std::string& replay,
      const std::string& resources, uint32_t seed, Counts& counts)
      : replay_(replay), seed_(seed), counts_(counts) {
    hook_ = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error && firstError_.empty()) firstError_ = line;
    });
    engine::SetLogToStderr(false);
    o_.headless = true;
    o_.scene = scene;
    o_.stage = stage;
    o_.windowed = true;
    o_.width = size.first;
    o_.height = size.second;
    o_.dataDir = tisa::testing::FreshFolder("soak-data");
    o_.record = replay;
    o_.resourceDir = resources;
    ok_ = app_.Init(o_);
    if (ok_) play_.emplace(app_, seed_);
  }
  ~SoakRun() {
    engine::SetResourceRoot(TISA_RESOURCE_DIR);
    engine::RemoveLogHook(hook_);
    engine::SetLogToStderr(true);
  }

  // Plays up to kTurnsPerRun turns or until the deadline; false after a fault.
  bool Play(Clock::time_point deadline) {
    if (!ok_) return Fault("the game did not start");
    for (int turn = 0; turn < kTurnsPerRun && Clock::now() < deadline; ++turn) {
      long before = play_->inputs(), resized = play_->resizes();
      play_->Turn();
      counts_.inputs += play_->inputs() - before;
      counts_.resizes += play_->resizes() - resized;
      ++counts_.turns;
      if (play_->quit()) break;  // the program ends here (its replay ends at the same frame)
      Save();
      const std::string& scene = app_.world().activeSceneName();
      if (!KnownScene(scene)) return Fault("in a scene the game does not have: '" + scene + "'");
      if (std::string why = BoardFault(); !why.empty()) return Fault(why);
      if (!firstError_.empty() && !counts_.errors.count(firstError_)) {
        // The game reported a refusal and carried on (a placeholder flow can open a board
        // without a stage, for one): not a fault, but kept with the replay that shows it.
        counts_.errors[firstError_] = replay_;
        keep_ = true;
      }
      if (turn % 25 == 24) {
        ++counts_.saveReads;
        auto read = game::SaveFile(o_.dataDir).Load();
        if (read.status == game::SaveFile::Status::Damaged) return Fault("the save file does not read: " + read.reason);
      }
    }
    Save();
    return true;
  }
  // Where the run ended, to hold its replay against.
  struct End {
    std::string scene;
    long frames = 0;
    float pointerX = 0;
    int windowWidth = 0;
    bool keep = false;  // the run logged an error: its replay is kept
  };
  End end() {
    return {app_.world().activeSceneName(), app_.framesRun(), app_.world().input().mousePosition().x,
            app_.platform().width(), keep_};
  }

 private:
  // On a settled room board: as many rooms as when it was first seen settled (none lost),
  // and every linked room's partner linked back (no pair split).
  std::string BoardFault() {
    engine::World& w = app_.world();
    if (w.activeSceneName() != game::scene::TestSceneKo) {
      rooms_ = -1;
      return {};
    }
    if (!board::BoardSettled(w)) return {};
    auto infos = w.FindObjectsOfType<board::RoomInfo>();
    ++counts_.boardChecks;
    if (rooms_ < 0) rooms_ = int(infos.size());
    if (int(infos.size()) != rooms_)
      return "the board had " + std::to_string(rooms_) + " rooms and now has " + std::to_string(infos.size());
    for (board::RoomInfo* info : infos)
      if (board::RoomInfo* partner = info->Partner(); partner && partner->Partner() != info)
        return "a linked pair is split: " + info->gameObject()->name() + " is linked to " + partner->gameObject()->name() +
               ", which is not linked back";
    return {};
  }
  void Save() { std::ofstream(replay_, std::ios::binary) << app_.RecordingText(); }
  bool Fault(const std::string& what) {
    Save();
    ++counts_.faults;
    ADD_FAILURE() << "soak fault after " << app_.framesRun() << " frames: " << what << "\n  reproduce with: tisa --headless --resources " << o_.resourceDir << " --replay "
                  << replay_;
    return false;
  }

  app::AppOptions o_;
  app::Application app_;
  std::string replay_;
  uint32_t seed_;
  std::optional<tisa::testing::RandomPlay> play_;
  Counts& counts_;
  std::string firstError_;
  int hook_ = 0;
  bool ok_ = false;
  bool keep_ = false;
  int rooms_ = -1;  // rooms of the board when first seen settled; -1: not on a board
};

long EnvLong(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atol(v) : fallback;
}

}  // namespace

TEST(Soak, RandomPlayOnEveryScene) {
  long seconds = EnvLong("TISA_SOAK_SECONDS", 0);
  if (seconds <= 0) GTEST_SKIP() << "set TISA_SOAK_SECONDS (a scene) to run the soak";
  uint32_t seed = uint32_t(EnvLong("TISA_SOAK_SEED", long(Clock::now().time_since_epoch().count() & 0x7fffffff)));
  std::string dir = std::getenv("TISA_SOAK_DIR") ? std::getenv("TISA_SOAK_DIR") : tisa::testing::FreshFolder("soak");
  std::filesystem::create_directories(dir);
  std::mt19937 pick(seed);
  Counts counts;
  std::vector<std::string> stages = tisa::testing::PlayableStageCodes();
  std::string resources = SoakResources();
  // Every scene, then random stages, each for the same time.
  std::vector<std::pair<std::string, bool>> targets;
  for (std::string_view s : game::scene::kAll) targets.push_back({std::string(s), false});
  targets.push_back({"stages", true});
  int runNumber = 0;
  auto start = Clock::now();
  for (const auto& [target, isStage] : targets) {
    auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < deadline) {
      std::string stage = isStage ? stages[std::uniform_int_distribution<size_t>(0, stages.size() - 1)(pick)] : "";
      auto size = tisa::testing::RandomPlay::RandomWindowSize(pick);
      std::string name = isStage ? stage : target;
      std::string file = dir + "/" + std::to_string(runNumber++) + "-" + name + ".tisa-replay";
      ++counts.runs;
      SoakRun::End run;
      {
        SoakRun play(isStage ? "" : target, stage, size, file, resources, pick(), counts);
        if (!play.Play(deadline)) continue;
        run = play.end();
      }  // the run's game is gone before its replay starts: one game at a time, as in the program
      if (runNumber % 5 == 1) {
        // Every fifth run is replayed from its file: it must end where the run ended.
        app::AppOptions o;
        o.headless = true;
        o.replay = file;
        o.resourceDir = resources;
        o.dataDir = tisa::testing::FreshFolder("soak-replay");
        app::Application again;
        engine::SetLogToStderr(false);
        bool started = again.Init(o);
        if (started) again.Run();
        engine::SetLogToStderr(true);
        engine::SetResourceRoot(TISA_RESOURCE_DIR);
        ++counts.replays;
        if (!started || again.world().activeSceneName() != run.scene || again.framesRun() != run.frames ||
            again.world().input().mousePosition().x != run.pointerX || again.platform().width() != run.windowWidth) {
          ++counts.faults;
          ADD_FAILURE() << "the replay does not end where the run ended (run: " << run.scene << ", " << run.frames
                        << " frames, pointer x " << run.pointerX << "; replay: "
                        << (started ? again.world().activeSceneName() : std::string("did not start")) << ", "
                        << again.framesRun() << " frames, pointer x " << again.world().input().mousePosition().x
                        << ", window " << again.platform().width() << " wide against " << run.windowWidth
                        << "): " << file;
          continue;
        }
        ++counts.replaysMatched;
      }
      if (!std::getenv("TISA_SOAK_KEEP") && !run.keep) std::filesystem::remove(file);  // a clean run's replay is not kept
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  double minutes = std::chrono::duration<double>(Clock::now() - start).count() / 60;
  std::printf("soak (seed %u, %.1f min): %zu scenes and %zu stages, %ld runs, %ld turns, %ld inputs, %ld window size changes, "
              "%ld save reads, %ld settled-board checks, %ld runs replayed (%ld matched), %ld faults; peak memory %.0f MB; replays kept in %s\n",
              seed, minutes, game::scene::kAll.size(), stages.size(), counts.runs, counts.turns, counts.inputs,
              counts.resizes, counts.saveReads, counts.boardChecks, counts.replays, counts.replaysMatched, counts.faults, double(usage.ru_maxrss) / 1024, dir.c_str());
  for (const auto& [line, file] : counts.errors) std::printf("  logged: %s\n    (replay: %s)\n", line.c_str(), file.c_str());
  EXPECT_EQ(counts.faults, 0);
}
