#pragma once
// Headless play of a block-slide stage: `tisa --headless --stage D1S1 --moves "3R 0D"`
// opens the block-slide board directly and slides, token by token, the piece anchored at
// the cell one cell that way, through the same entries a press and an arrow use. Prints
// `outcome=cleared moves=2 stars=1` and, with --trace FILE, one JSON line per token.
#include <optional>
#include <string>
#include <vector>

#include "puzzle/direction.h"

namespace tisa::app {

class Application;
struct AppOptions;

struct BlockToken {
  std::string text;
  int cell = 0;
  puzzle::Direction dir = puzzle::Direction::None;
};

// "3R 0D" -> tokens; nothing and a message for a malformed token (T, the room board's
// double press, has no meaning here and is refused with its own message).
std::optional<std::vector<BlockToken>> ParseBlockTokens(const std::string& moves, std::string* error);

// Runs the tokens on an initialised application. Exit status: 0 played, 1 the stage cannot
// be opened (the reader's message on stderr), 2 a malformed token or a cell off the board.
int RunBlockMoves(Application& app, const AppOptions& options);

}  // namespace tisa::app
