#pragma once
// The running game: the platform window, the renderer, the world and its scenes, and the
// frame loop. Headless runs use a fixed frame time of 1/60 s and a fixed random seed; tests
// drive the same object frame by frame.

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/command_line.h"
#include "engine/platform/input_replay.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_registry.h"
#include "engine/core/world.h"

namespace tisa::app {

class Application {
 public:
  Application();
  ~Application();

  // Opens the window (or the off-screen canvas), registers the scenes and opens the first
  // one. False (logged) when the platform cannot start.
  bool Init(const AppOptions& options);
  // One frame: events, the world's step, drawing, presenting. False once the player quit.
  bool RunFrame();
  // Runs until quit or until the frame count of the options; writes the screenshot if asked.
  int Run();
  // Quitting: background loads still running are left to the end of the process, which does
  // not wait for them (see main).
  void LeaveBackgroundWork();

  // Changes the window's size as the player dragging its border would (headless too).
  void ResizeWindow(int width, int height);

  // Records every input from now on (the seed and first scene are this run's); the file is
  // written by SaveRecording and when the run ends. Recording fixes the frame step to 1/60 s.
  void StartRecording(const std::string& file);
  // Writes the recording so far (the frames run so far as its end); false on failure.
  bool SaveRecording();
  // The text of the recording so far, as SaveRecording would write it.
  std::string RecordingText() const;
  const std::string& recordingFile() const { return recordFile_; }
  // Is a replay still playing (false once its frames have run)?
  bool replaying() const { return replay_.has_value() && frames_ < replay_->frames; }

  engine::World& world() { return *world_; }
  engine::Renderer& renderer() { return *renderer_; }
  engine::SceneRegistry& scenes() { return scenes_; }
  engine::Platform& platform() { return platform_; }
  const AppOptions& options() const { return options_; }
  long framesRun() const { return frames_; }

 private:
  float FrameTime();
  void ReportFirstFrame();
  AppOptions options_;
  engine::Platform platform_;
  engine::SceneRegistry scenes_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Renderer> renderer_;
  uint64_t lastTicks_ = 0;
  long frames_ = 0;
  uint32_t seed_ = 0;
  bool gameClockForAudio_ = false;
  std::string recordFile_;
  engine::Replay recording_;
  std::optional<engine::Replay> replay_;
  size_t replayNext_ = 0;
  std::thread preload_;  // loads the video libraries after the first frame
};

// The first scene for the options: --scene, else "01.Title".
std::string FirstScene(const AppOptions& options);

}  // namespace tisa::app
