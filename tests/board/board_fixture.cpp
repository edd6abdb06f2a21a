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
  // One folder per process: tests run side by side.
  fs::path root = fs::path(TISA_TEST_TMP) / "board-resources" / (name + "-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root / "XML");
  for (const auto& entry : fs::directory_iterator(TISA_RESOURCE_DIR)) {
    if (entry.path().filename() == "XML") continue;
    fs::create_symlink(entry.path(), root / entry.path().filename(), ec);
  }
  fs::path shipped = fs::path(TISA_RESOURCE_DIR) / "XML";
  for (const auto& entry : fs::directory_iterator(shipped)) fs::create_symlink(entry.path(), root / "XML" / entry.path().filename(), ec);
  for (const auto& [code, file] : codeToFile) {
    fs::remove(root / "XML" / (code + ".xml"), ec);
    // An empty file name: the stage has no map here.
    if (!file.empty()) fs::copy_file(file, root / "XML" / (code + ".xml"), fs::copy_options::overwrite_existing);
  }
  return root.string();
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
