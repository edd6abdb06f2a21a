#include "board/board_fixture.h"

#include <unistd.h>

#include <fstream>

#include "board/board_scene.h"
#include "engine/core/resources.h"
#include "game/manager.h"

namespace tisa::testing {
namespace fs = std::filesystem;

std::string PuzzleFixture(const std::string& file) { return std::string(TISA_SOURCE_DIR) + "/tests/puzzle/data/" + file; }

std::string BoardResources(const std::map<std::string, std::string>& codeToFile, const std::string& name) {
  return StageResources("board-resources-" + name, codeToFile);
}

BoardRun::BoardRun(const std::string& resources, int control) {
  engine::SetResourceRoot(resources);
  HarnessOptions options;
  options.scene = "02.MainMenu";
  harness = std::make_unique<Harness>(options);
  game::Manager::Instance()->testInput = control;
  board::DefaultBoardSceneOptions().firstRunChoice = false;
  session = std::make_unique<app::BoardSession>(harness->app());
}

BoardRun::~BoardRun() {
  session.reset();
  harness.reset();
  engine::SetResourceRoot(TISA_RESOURCE_DIR);
}

bool BoardRun::Open(const std::string& stage, std::string* error) { return session->Open(stage, error); }

}  // namespace tisa::testing
