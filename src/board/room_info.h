#pragma once
// The run-time state of a movable room: the cell it stands in, its move category, its
// linked partner, its doorway, the piece it holds, its little wall and cloud, and the trail
// of faded wall copies that follows it when it moves.

#include <vector>

#include "board/board_types.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace tisa::board {

class IngameData;
class ControllSystem;
class LittleWall;
class Cloud;
class WallInfo;
class Room;
class Portal0;
class InteractionObject;

class RoomInfo : public engine::Component {
 public:
  std::vector<engine::Ref<RoomInfo>> linkedRoomList;
  engine::Ref<IngameData> ingameData;
  engine::Ref<ControllSystem> controllSystem;
  engine::Ref<LittleWall> littleWall;
  engine::Ref<Cloud> cloud;
  engine::Ref<WallInfo> wallInfo;
  engine::Ref<engine::GameObject> currentWall;
  engine::Ref<InteractionObject> currentObject;
  int roomNumber = 3000;
  engine::Ref<Room> currentRoom;
  engine::Ref<Portal0> potalRoom;
  bool isLinked = false;
  RoomType type = RoomType::None;
  std::vector<engine::Ref<engine::GameObject>> ghostPool;
  engine::Vector3 originLotation;
  float seconds = 0.03f;

  // Set by Initialize; the board takes no input before every room has its state.
  bool initialized = false;
  // This goal room carries the lock wall (whether or not it is still closed).
  bool carriesLock = false;
  // The cell the room started in (its template's parts: goal marker, pieces).
  engine::Ref<Room> homeCell;

  void Awake() override;
  void OnEnable() override;

  InteractionObject* CurrentObject() const { return currentObject.get(); }
  void SetCurrentObject(InteractionObject* value);
  void SetSpace();
  void Initialize();
  // The partner of a linked pair, or null.
  RoomInfo* Partner() const;

  engine::Routine OnOffGhost();
  engine::Routine OffGhost(engine::Transform* parent, engine::Vector3 originRotation);
  engine::Routine moveTo(int frame, float moveSpeed);

 private:
  void FitLinkedWall();
  bool enabledOnce_ = false;
};

}  // namespace tisa::board
