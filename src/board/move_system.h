#pragma once
// The room mover: turns presses, swipes and arrows into moves of the board, animates the
// slide, re-seats the rooms in their new cells, counts the move and hands the turn to the
// pieces of the moved rooms. It refuses input while a move or a walk runs.

#include <vector>

#include "board/board_types.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/game_event.h"

namespace tisa::board {

class RoomTouchMove;
class Room;
class RoomInfo;
class IngameData;

class MoveSystem : public engine::Component {
 public:
  MoveSystem();

  float clickTime = 0;
  engine::Ref<RoomTouchMove> roomMove;
  float moveSpeed = 3;
  engine::RoutineHandle moveCoroutine;
  int playingInteractionCount = 0;
  std::vector<engine::Ref<engine::GameObject>> echoPool;
  SwipeDirection direction = SwipeDirection::None;
  engine::Ref<Room> inputRoom;
  int frame = 12;
  engine::Ref<Room> indicatedRoom;
  engine::Ref<RoomInfo> indicatedRoomInfo;
  engine::Ref<IngameData> ingameData;
  bool cleard = false;

  // --- beyond the rules' own fields ---
  // The fox's meeting runs from its "End" animation until the heroine's walk into the
  // fox's room has ended; no input meanwhile.
  bool foxMeeting = false;
  // Off while a pop-up covers the board (the interface switches it).
  bool inputEnabled = true;
  // The stage's end as the pieces reported it to the manager.
  bool stageCleared = false;
  bool stageLost = false;
  // Moves made through this mover (slides and swaps), counted or not.
  int movesMade = 0;
  // Every room has its state (set by the builder one second after building).
  bool roomsReady = false;
  // Raised after a counted move, where IngameUI.CountDown runs (the interface adds to it).
  game::GameAction countDown;

  void OnEnable() override;
  void Update() override;

  void Initiate();
  void OneClick(Room* room);
  void DoubleClick();
  void Swiped(SwipeDirection swipeDirection, Room* room);
  void MovePivot(const std::vector<RoomInfo*>& rooms);
  void MouseOverTest(Room* room);
  void MouseExitTest(Room* roomi);

  bool moving() const;
  // A move, a walk or the fox's meeting is under way, or input is switched off, or the
  // rooms have no state yet: swipes and double presses are refused.
  bool Busy() const;

 private:
  engine::Routine MoveRoom(std::vector<RoomInfo*> rooms);
  void Find();
  // The double press: two presses on rooms within 0.5 s of each other.
  double lastPressTime_ = -1;
};

}  // namespace tisa::board
