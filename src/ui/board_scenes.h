#pragma once
// The game's two played board scenes on the real board: "06.TestSceneKo" (the board of story
// and bonus stages with the in-game interface and the lesson hints) and, in src/endless, the
// endless board. The board's own builder builds the board; this adds what the interface
// owns on top: the port over the board, the lesson templates the board copies on C1S1 and
// C2S1, and the interface.

#include "board/board_port.h"
#include "engine/core/world.h"

namespace tisa::ui {

// Builds the board scene (without its plain outcome label: the interface shows pop-ups) and
// returns its port, which lives as long as the scene.
board::BoardPort* BuildRealBoard(engine::World& world);

// "06.TestSceneKo": the real board and the interface.
void BuildGameBoardScene(engine::World& world);

}  // namespace tisa::ui
