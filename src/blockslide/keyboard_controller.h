#pragma once
// The block-slide controllers. KeyBoardController serves the two click schemes: a piece is
// selected by a press (or by the pointer coming onto it in auto-click) and slides one cell
// per key (W A S D or the arrows) or per click on one of its arrows. MouseController serves
// the drag scheme: a press selects, each drag step while the button is held slides one cell.
// Both keep the occupancy grid in step and, after a room has moved, let the heroine walk
// between two rooms whose openings face each other.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/render/camera.h"
#include "blockslide/slide_rule.h"

namespace tisa::blockslide {

class DLCBlock;
class DLCGameData;
class DlcRoom;

// Layers of the board: a piece being tested sits on "Room", the others on "DLCRoom"; the
// figures and arrows on "DLCFigure", which the room-to-room ray never hits.
int RoomLayer();
int DLCRoomLayer();
int DLCFigureLayer();

class KeyBoardController : public engine::Component {
 public:
  enum class State { Move = 0, Stey = 1, ObjectSelected = 2, Serch = 3, InteractionSerch = 4, Interaction = 5 };
  using Location = blockslide::Location;

  engine::Ref<engine::Transform> SelectedObj;
  bool clear = false;
  float spriteAlphaSpeed = 1;
  engine::Ref<DLCGameData> gameData;
  engine::Ref<DlcRoom> currentRoom;
  float tileLength = 0;
  State state = State::Stey;
  State previousState = State::Stey;
  Direction currentInput = Direction::None;
  Location selectedLocation;
  Location targetLocation;
  Direction bufferInput = Direction::None;
  engine::Ref<engine::Transform> bufferObject;
  engine::Ref<DlcRoom> chakedRoom;
  int targetLayer = 0;  // set at start: the "DLCRoom" layer
  engine::Ref<engine::AudioSource> audio;
  std::string cloudflag = "isMoving";
  bool animation2 = false;
  float tileSpeed = 6;  // world units per second
  engine::Vector3 targetPoint;
  float roomSize = 0;

  // Counters for tools and tests: slides taken, walks ended.
  int slidesTaken = 0;
  int walksDone = 0;

  engine::Transform* selectedObj() const { return SelectedObj.get(); }
  // A selection request (blocks call it on press and hover).
  virtual void SetSelectedObj(engine::Transform* piece);
  // A slide asked for by an arrow (and by the headless player). Taken only while a piece is
  // selected and idle; queued while the selection slides; dropped during a test or a walk.
  void OneBlockMove(Direction dir);
  std::array<int, 4> WhatLocation() const;
  // Nothing is sliding, being tested or walking, and nothing is queued.
  bool idle() const;

  void Start() override;
  void Update() override;

 protected:
  bool GetEmpty();
  void FindTileLocation();
  void UpdateCellArray();
  Direction ShootRay(engine::Vector2 dir);
  engine::Routine TouchBlockColorSwap(int a, engine::Ref<engine::Transform> piece);
  void Punch(engine::Transform* piece);
  void CloudWobble(bool on);
  void TakeOver();
  // One frame of the heroine's walk at speed s: true when it ended; `nobody` when neither
  // room holds her.
  bool Walk(float s, bool* nobody);
  DlcRoom* RoomOf(engine::Transform* piece) const;
  DLCBlock* BlockOf(engine::Transform* piece) const;
  engine::Vector3 CellPoint(Location at) const;
  float BoardScale() const;
  // The selection changes from `old` to the current one (arrows follow the selection).
  void SelectionChanged(engine::Transform* old);
  // Makes `piece` the selection (effects, seating, its room); returns the one before.
  engine::Transform* TakeSelection(engine::Transform* piece);
  // A slide or walk settled: the selection's arrows are worked out again.
  void Settled();
  bool InteractionTest();
  // A slide starts: the selection's arrows hide until it has settled.
  void SlideStarts();

 private:
  bool arrowsHidden_ = false;
  void StepSerch();
  void StepSelected();
  void StepMove();
  void StepInteractionSerch();
  void StepInteraction();
};

class MouseController : public KeyBoardController {
 public:
  engine::Vector3 initTouchPos;
  engine::Vector3 currentPoint;
  float minSwipeDistance = 0;
  engine::Ref<engine::Camera> gameCamera;
  engine::Vector2 dir;

  void SetSelectedObj(engine::Transform* piece) override;
  void Start() override;
  void Update() override;

 protected:
  bool CheckSwipe(float distance);
  void MoveTileWithMouse();

 private:
  engine::Vector3 PointerWorld() const;
  void StepSelected();
  void StepSerch();
  void StepInteraction();
  void StepInteractionSerch();
};

}  // namespace tisa::blockslide
