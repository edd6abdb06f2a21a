#include "ui/played_board.h"

#include "engine/core/log.h"

namespace tisa::ui {

IngameUI* BuildPlayedBoardScene(engine::World& world, const BoardBuilder& boardBuilder, IngameOptions options) {
  board::BoardPort* port = boardBuilder ? boardBuilder(world) : nullptr;
  if (!port) engine::Log("played board: no board was built; the interface stands alone");
  options.board = port;
  return BuildIngameInterface(world, options);
}

}  // namespace tisa::ui
