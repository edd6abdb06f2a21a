#include "input/first_control_select.h"

#include "board/map_builder.h"
#include "board/move_system.h"
#include "board/room.h"
#include "engine/core/game_object.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/popup_panel.h"
#include "game/manager.h"

namespace tisa::board {
using namespace engine;

void FirstControlSelect::Awake() {
  if (PlayerPrefs::HasKey("isFirstPlay")) return;
  if (panel) panel->Show();
  PlayerPrefs::SetString("isFirstPlay", "false");
}

void FirstControlSelect::DeletePlayerPrefs() { PlayerPrefs::DeleteAll(); }

void FirstControlSelect::Update() {
  // The board under the pop-up takes no input while the choice is open.
  const bool shown = panel && panel->IsVisible();
  if (shown == shown_) return;
  shown_ = shown;
  if (auto* moves = World::Current().FindObjectOfType<MoveSystem>()) moves->inputEnabled = !shown;
  // The choice is made before the first move: the cells take the chosen scheme at once
  // (otherwise it would wait for the next board).
  if (!shown)
    if (auto* builder = World::Current().FindObjectOfType<MapBuilder>())
      for (Room* cell : builder->roomList) builder->SetInputScheme(cell, game::Manager::Instance()->testInput);
}

}  // namespace tisa::board
