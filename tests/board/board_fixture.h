#pragma once
// A resource folder for board tests: every resource folder of the game, with XML/ holding
// the given stage maps under stage codes, and a harness playing on it.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/board_play.h"
#include "harness/harness.h"

namespace tisa::testing {

// Makes a resource folder whose XML/CODE.xml are the given files (an empty name: no map for
// that code), the shipped stages for the rest.
std::string BoardResources(const std::map<std::string, std::string>& codeToFile, const std::string& name);
// The puzzle fixtures folder and the shipped stages folder.
std::string PuzzleFixture(const std::string& file);

struct BoardRun {
  explicit BoardRun(const std::string& resources, int control = 3);
  ~BoardRun();
  std::unique_ptr<Harness> harness;
  std::unique_ptr<app::BoardSession> session;
  bool Open(const std::string& stage, std::string* error = nullptr);
};

}  // namespace tisa::testing
