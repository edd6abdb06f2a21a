#pragma once
// A cell of the board: a fixed grid position. Its child `pivot` is the movable room that
// starts here; walls, pieces and markers are the room template's parts. `roomInfo` and
// `controllSystem` name the room standing in the cell now (none: an empty cell).

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::board {

class RoomInfo;
class ControllSystem;
class Scanner;

class Room : public engine::Component {
 public:
  using Obj = engine::Ref<engine::GameObject>;
  int roomNumber = 0;
  Obj enemyG, enemyB, enemyR, tis, wallPivot, wall, littleWall, lockWall, charm, fox, goal, onewayMarker, potal,
      stickedWall;
  engine::Ref<RoomInfo> roomInfo;
  Obj xWall, cloudWall;
  std::vector<Obj> objectList;
  Obj pivot;
  engine::Ref<ControllSystem> controllSystem;
  Obj oneWayWall;
  engine::Ref<Scanner> scanner;
  int linkedIndex = 3000;
  bool isLinked = false;
  int oneway = 0;
  int openWayCount = 0;
  bool edgeUp = false, edgeLeft = false, edgeRight = false, edgeDown = false;
  Obj edgeLine;
  std::array<Obj, 4> indicators;  // [0] up, [1] down, [2] right, [3] left

  // The map's doorway sides of this cell, in order (map values 1-4), for the wall pictures.
  std::vector<int> doorwaySides;
};

}  // namespace tisa::board
