#pragma once
// Headless play of a stage: `tisa --headless --stage CODE --moves "4U 5L 7T"` opens the
// stage's board directly and applies each token through the room mover's own entries (a
// cell and L, R, U or D slides the room in that cell as a drag would; a cell and T is a
// double press), each as soon as the board takes input again. It prints
// "outcome=cleared moves=3 stars=3" and, with --trace FILE, one JSON line per token.
// Exit status: 0 played, 1 a missing or refused map (with the reader's message), 2 an
// unknown token or a cell off the board.

#include <optional>
#include <string>
#include <vector>

#include "board/board_types.h"

namespace tisa::engine {
class World;
}

namespace tisa::app {

class Application;

struct MoveToken {
  std::string text;
  int cell = 0;
  bool doublePress = false;
  board::SwipeDirection direction = board::SwipeDirection::None;
};

// Splits "4U 5L 7T" into tokens; nothing and the bad token in `error` when one is unknown.
std::optional<std::vector<MoveToken>> ParseMoveTokens(const std::string& text, std::string* error);

// Drives a board scene frame by frame: waits for it to settle, applies a token, reports.
class BoardSession {
 public:
  explicit BoardSession(Application& app) : app_(app) {}
  // Opens the stage's board (no opening story, and no first-run pop-up unless asked). False
  // with `error` when the map is missing or refused.
  bool Open(const std::string& stage, std::string* error, bool firstRunChoice = false);
  int cellCount() const;
  // Runs frames until the board is at rest or the stage has ended; false after a long wait.
  bool WaitSettled(int maxFrames = 60 * 60);
  bool ended() const;
  // Applies one token; true when the board took it as a move.
  bool Apply(const MoveToken& token);
  std::string outcome() const;
  int moves() const;
  int stars() const;
  std::string TraceLine(const MoveToken& token, bool accepted) const;
  engine::World& world();

 private:
  Application& app_;
};

int PlayMoves(Application& app);

}  // namespace tisa::app
