#pragma once
// Shared small types of the room-sliding board: the doorway and move directions and the
// room types (the same values the puzzle model uses), and the board's picture layers.

#include "puzzle/direction.h"
#include "puzzle/room_kinds.h"

namespace tisa::board {

using puzzle::Direction;
using puzzle::RoomType;
using puzzle::SwipeDirection;

// Drawing order of the board's pictures (world sprites).
namespace layer {
inline constexpr int kBackground = -100;
inline constexpr int kTray = -2;
inline constexpr int kFloor = 0;
inline constexpr int kTrail = 1;
inline constexpr int kWall = 2;
inline constexpr int kLittleWall = 3;
inline constexpr int kGoal = 4;
inline constexpr int kPortal = 5;
inline constexpr int kPiece = 6;
inline constexpr int kCloud = 8;
inline constexpr int kMarker = 9;
inline constexpr int kArrow = 10;
inline constexpr int kHighlight = 11;
inline constexpr int kWeather = 50;
inline constexpr int kCover = 1000;
}  // namespace layer

// The turn (degrees about the screen axis) that points an unturned picture's bottom
// doorway at a side: Up 180, Left -90, Right +90, Down none.
float DoorwayAngle(Direction d);
// A map "direction" value (1 up, 2 left, 3 right, 4 down) as a doorway.
Direction DoorwayOfMapValue(int v);
// The doorway a little wall turned by `degrees` closes: the nearest quarter turn,
// 90 Right, 180 Up, 270 Left, 0 Down.
Direction DirectionOfAngle(float degrees);
// The move direction of a doorway direction and back.
SwipeDirection SwipeOf(Direction d);
Direction DirectionOfSwipe(SwipeDirection s);

}  // namespace tisa::board
