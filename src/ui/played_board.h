#pragma once
// The played board scene: the board (built by the board's own builder, which hands back its
// BoardPort) with the in-game interface on top.

#include <functional>

#include "board/board_port.h"
#include "engine/core/world.h"
#include "ui/ingame_builder.h"

namespace tisa::ui {

class IngameUI;

// Builds the board scene and returns the port the interface talks to (null: no board).
using BoardBuilder = std::function<board::BoardPort*(engine::World& world)>;

IngameUI* BuildPlayedBoardScene(engine::World& world, const BoardBuilder& boardBuilder, IngameOptions options = {});

}  // namespace tisa::ui
