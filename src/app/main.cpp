// tisa: the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/block_play.h"
#include "app/board_play.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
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
  tisa::app::Application app;
  if (!app.Init(*options)) return 1;
  // Headless play of a block-slide stage (the kind letter of the stage code decides).
  if (!options->moves.empty() && !options->stage.empty() && options->stage[0] == 'D')
    return tisa::app::RunBlockMoves(app, *options);
  if (options->playMoves) return tisa::app::PlayMoves(app);
  return app.Run();
}
