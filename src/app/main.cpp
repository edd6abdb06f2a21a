// tisa: the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for before parsing, so it also works beside an unknown option. Exit codes: 0
  // for help, 2 for a bad command line, 1 when starting or the final screenshot fails.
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
  return app.Run();
}
