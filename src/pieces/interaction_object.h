#pragma once
// Base of every piece that stands in a room. It ties the piece to its room, runs the
// piece's step after a move (look through the room's open doorway and decide what happens
// with the piece behind the facing one), walks a piece into a neighbouring room, sends it
// through a portal after a walk, and ends the stage when the piece's animations ask.
// Kinds are told apart by the object's tag, never by class.

#include <string>

#include "board/board_types.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::engine {
class Animator;
class BoxCollider2D;
}  // namespace tisa::engine

namespace tisa::board {

class RoomInfo;
class Portal0;
class IngameData;
class MoveSystem;

// Marks the pieces a portal carries.
class ITeleportableObjet {
 public:
  virtual ~ITeleportableObjet() = default;
};

class InteractionObject : public engine::Component {
 public:
  InteractionObject();

  engine::Ref<engine::Animator> animator;
  engine::Ref<RoomInfo> info;
  engine::Ref<Portal0> warpIn;
  engine::Ref<IngameData> ingameData;
  std::string stateString;
  engine::Ref<MoveSystem> moveSystem;
  engine::RoutineHandle MonsterMoveCoroutine;
  int startCount = 0;
  // The counted moves when the piece woke: a game over is ignored while they are unchanged.
  int startMoveCount = 0;

  void Awake() override;

  virtual void StartInteraction();
  virtual void Interaction(InteractionObject* checkedObject);
  virtual void MoveTo(InteractionObject* target);
  virtual engine::Routine MoveProcess(engine::Ref<InteractionObject> target);
  virtual bool CheckNextWarpRoom();

  void SetCollider();
  void PotalCheck();
  void Warp();
  void GameOver();
  void GameClear();

  // The room object this piece belongs to.
  engine::GameObject* RoomObject() const;

 protected:
  // The common enabling of a concrete piece: find the board, join the parent's room, and
  // ask for the trigger area after `colliderDelay` seconds (negative: none).
  void EnableOnBoard(float colliderDelay);
  // Refuse: nothing moves, the input state is cleared.
  void Refuse(const char* why);
  // The base walk (monsters); `facing` chooses the walk animation for the heroine and fox.
  engine::Routine Walk(engine::Ref<InteractionObject> target, bool facing, bool setAnimationSpeed);
  // The tag of the current piece of the far portal's room ("" when there is none).
  std::string FarPortalTag() const;
};

// The tag of a piece (its object's tag), "" for none.
std::string TagOf(const InteractionObject* piece);

}  // namespace tisa::board
