#pragma once
// The board scene's shared record: the cell table, the board's size, the lock wall, the
// heroine's and the fox's rooms, the first portal, the tutorial templates and the walking
// speed. Every reader finds the scene's one instance by type.

#include <vector>

#include "board/interaction_speed.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class Room;
class RoomInfo;
class Portal0;

class IngameData : public engine::Component {
 public:
  std::vector<engine::Ref<Room>> roomTable;
  int width = 0;
  int heigt = 0;
  engine::Ref<engine::GameObject> lockWall;
  engine::Ref<RoomInfo> playerRoom;
  engine::Ref<RoomInfo> foxRoom;
  engine::Ref<Portal0> portal;
  engine::Template tutorialObj;
  engine::Template tutorialObj2;
  InteractionSpeed interactionSpeed = InteractionSpeed::Nomal;

  void Start() override;

  // The cell by number, or null off the board (logged).
  Room* RoomAt(int number) const;
};

}  // namespace tisa::board
