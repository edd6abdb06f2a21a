#pragma once
// What the in-game interface needs from the room-sliding board, without knowing its parts:
// the walking speed, switching input off and on (pop-ups, pause), the position as the
// puzzle model sees it (for hints), whether the board is at rest, where a cell and its
// little wall are on screen (for the hint mark), and where the interface canvas hangs.
//
// The board scene makes one (BoardLink over the real board) and hands it to the interface
// builder; it lives as long as the scene.

#include <functional>

#include "board/interaction_speed.h"
#include "engine/core/math.h"
#include "puzzle/room_stage.h"
#include "puzzle/room_state.h"

namespace tisa::engine {
class Component;
class GameObject;
class Transform;
}  // namespace tisa::engine

namespace tisa::board {

class BoardPort {
 public:
  virtual ~BoardPort() = default;

  // IngameData.interactionSpeed: walks and slides use it from the next move on.
  virtual InteractionSpeed speed() const = 0;
  virtual void SetSpeed(InteractionSpeed speed) = 0;

  // Off: presses, drags, arrows and keys on the board do nothing (a pop-up is open).
  virtual void SetInputEnabled(bool on) = 0;
  virtual bool inputEnabled() const = 0;

  // The stage as the puzzle reader read it; null before the map was read or when it was refused.
  virtual const puzzle::RoomStage* stage() const = 0;
  // The board now, as a model state; false while the rooms have no state yet (the first
  // second) or when the board cannot be described.
  virtual bool DescribeBoard(puzzle::RoomState& out) const = 0;
  // No move, walk, warp, lock or fox meeting under way, and the rooms have their state.
  virtual bool settled() const = 0;

  // The cell number of the room whose piece is the heroine, or -1.
  virtual int HeroineCell() const = 0;
  // The cell object (fixed grid position) by number, or null off the board.
  virtual engine::GameObject* CellObject(int cell) const = 0;
  // Centre of a cell in screen design pixels (origin bottom-left) and its side length.
  virtual engine::Vector2 CellScreenCentre(int cell) const = 0;
  virtual float CellScreenSize() const = 0;
  // The little wall of the room standing in a cell, when it has one; else null.
  virtual engine::GameObject* LittleWallAt(int cell) const = 0;

  // The object the interface builds its canvas under (the scene's "Canvas").
  virtual engine::Transform* InterfaceParent() const = 0;

  // Runs `handler` after every counted move (slide or swap), where IngameUI.CountDown
  // runs; dropped when `owner` is destroyed. (Not pure, so stand-in boards need not have it.)
  virtual void OnCountedMove(std::function<void()> /*handler*/, engine::Component* /*owner*/) {}
};

}  // namespace tisa::board
