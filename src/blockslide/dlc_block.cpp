#include "blockslide/dlc_block.h"

#include "blockslide/dlc_game_data.h"
#include "blockslide/keyboard_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/manager.h"

namespace tisa::blockslide {
using namespace engine;

void DLCBlock::Awake() { HideArrows(); }

void DLCBlock::Start() { gameData = World::Current().FindObjectOfType<DLCGameData>(); }

KeyBoardController* DLCBlock::Controller() {
  if (!controller) controller = World::Current().FindObjectOfType<KeyBoardController>();
  return controller.get();
}

void DLCBlock::OnPointerDown(PointerEventData&) {
  if (locked || !enabled()) return;
  Select();
}

void DLCBlock::OnPointerEnter(PointerEventData&) {
  if (!mouseHover || locked || !enabled()) return;
  Select();
}

void DLCBlock::OnPointerExit(PointerEventData&) { StartCoroutine(HideLater()); }

Routine DLCBlock::HideLater() {
  co_await WaitSeconds(0.5f);
  HideArrows();
}

void DLCBlock::Select() {
  KeyBoardController* c = Controller();
  if (!c) return;
  c->SetSelectedObj(transform());
  if (game::Manager::Instance()->testInput > 2) return;
  ShowArrows();
}

void DLCBlock::ShowArrows() {
  KeyBoardController* c = Controller();
  // Arrows worked out for another piece's place would move that piece: only the block the
  // controller has taken as its selection shows them.
  if (!c || c->selectedObj() != transform()) return;
  if (!gameData) gameData = World::Current().FindObjectOfType<DLCGameData>();
  if (!gameData) return;
  if (indicator) indicator->SetActive(true);
  selectedObj = transform();
  auto where = c->WhatLocation();
  selectedLocation = Location(where[0], where[1]);
  targetLocation = Location(where[2], where[3]);
  struct Arrow { Direction d; GameObject* o; const char* line; };
  Arrow arrows[4] = {{Direction::Left, L.get(), "L true"}, {Direction::Right, R.get(), "R true"},
                     {Direction::Up, U.get(), "U true"}, {Direction::Down, D.get(), "D true"}};
  for (const Arrow& a : arrows) {
    bool open = GetEmpty(a.d);
    if (open) Log(a.line);
    if (a.o) a.o->SetActive(open);
  }
}

void DLCBlock::HideArrows() {
  if (indicator) indicator->SetActive(false);
  for (GameObject* o : {L.get(), R.get(), U.get(), D.get()})
    if (o) o->SetActive(false);
}

bool DLCBlock::arrowsShown() const { return indicator && indicator->activeSelf(); }

void DLCBlock::ArrowClicked(Direction d) {
  KeyBoardController* c = Controller();
  if (!c || c->selectedObj() != transform()) return;
  c->OneBlockMove(d);
}

bool DLCBlock::GetEmpty(Direction currentInput) {
  if (!gameData) return false;
  return SlideRule(gameData->occupancy(), type, length, selectedLocation, currentInput, &targetLocation);
}

void DlcRotater::Start() {
  Transform* parent = transform()->parent();
  if (!parent || parent->childCount() == 0) return;
  transform()->SetLocalEulerAngles(parent->GetChild(0)->localEulerAngles());
}

void DLCArrow::OnPointerClick(PointerEventData&) {
  if (block) block->ArrowClicked(direction);
}

}  // namespace tisa::blockslide
