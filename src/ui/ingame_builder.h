#pragma once
// Builds the in-game interface of a board scene on top of a board: the move counter, the
// stars, the speed button with its runner and bubble, the pause and hint buttons, the win,
// lose, pause and control pop-ups, the hint, the lesson panel of C1S1 and C2S1, and (with
// --tester) the stage-clear shortcut.
//
//   board::BoardPort* port = BuildBoardScene(world);
//   ui::IngameUI* ui = ui::BuildIngameInterface(world, {.board = port});

#include <functional>

#include "board/board_port.h"
#include "engine/core/world.h"
#include "engine/ui/popup_panel.h"

namespace tisa::ui {

class IngameUI;

struct IngameOptions {
  board::BoardPort* board = nullptr;
  // Builds the control-scheme pop-up (hidden) under the given parent; empty: the interface's
  // own pop-up with the same three choices.
  std::function<engine::PopupPanel*(engine::Transform* parent)> controlPopup;
  bool hint = true;  // the hint button and the H key
};

IngameUI* BuildIngameInterface(engine::World& world, const IngameOptions& options);

// The control-scheme pop-up: three choices with a check on the scheme in force; a choice sets
// Manager.testInput and the setting "Control" and takes effect on the next board.
engine::PopupPanel* BuildControlPopup(engine::Transform* parent);

}  // namespace tisa::ui
