// tisa: the game.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/block_play.h"
#include "app/board_play.h"
#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/platform/background_work.h"
#include "engine/platform/startup_clock.h"

int main(int argc, char** argv) {
  tisa::engine::StartupMark("main");
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::fputs(tisa::app::UsageText().c_str(), stdout);
      return 0;
    }
  }
  std::string error;
  auto options = tisa::app::ParseCommandLine(args, &error);
  if (!options) {
    std::fprintf(stderr, "tisa: %s\n%s", error.c_str(), tisa::app::UsageText().c_str());
    return 2;
  }
  int status = 1;
  {
    tisa::app::Application app;
    if (app.Init(*options)) {
      // Headless play of a block-slide stage (the kind letter of the stage code decides).
      if (!options->moves.empty() && !options->stage.empty() && options->stage[0] == 'D')
        status = tisa::app::RunBlockMoves(app, *options);
      else if (options->playMoves)
        status = tisa::app::PlayMoves(app);
      else
        status = app.Run();
    }
    app.LeaveBackgroundWork();
    tisa::engine::StartupMark("quit");
    // The game's files are written whole as they change, so nothing is left to save. A
    // library still loading (the video libraries load after the first frame) holds the
    // loader's lock, and closing the window and the subsystems would wait for it: the
    // process ends now instead, and the system closes the window and the device.
    if (tisa::engine::BackgroundWork::Running() > 0) {
      tisa::engine::Log("quit: background work still running, not waited for");
      std::fflush(nullptr);
      std::_Exit(status);
    }
  }
  // The rest of the teardown (the destructors and finalisers of every library loaded, over
  // a hundred with the video libraries) is not needed either.
  std::fflush(nullptr);
  std::_Exit(status);
}
