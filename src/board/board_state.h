#pragma once
// The board as the puzzle model sees it, whether it is at rest, and the line a headless
// run writes per token.

#include <string>

#include "puzzle/room_stage.h"
#include "puzzle/room_state.h"

namespace tisa::engine {
class World;
}

namespace tisa::board {

class RoomInfo;

// The rooms, doorways, little walls, pieces and lock now; false (with `why`) when a room
// cannot be described as one of the stage's room kinds.
bool DescribeBoard(engine::World& world, const puzzle::RoomStage& stage, puzzle::RoomState& out,
                   std::string* why = nullptr);
// No move, walk, fox meeting, warp or unlock under way, and the rooms have their state.
bool BoardSettled(engine::World& world);
// The last stage end the pieces reported to the manager in this run ("cleared", "lost", or
// "" since the last reset). It outlives the board scene: a clear can open the closing story
// at once.
const std::string& LastStageEnd();
void ReportStageEnd(const std::string& outcome);
void ResetStageEnd();

// {"Player": 5, "Fox": 2}: the cell of every piece by tag (a list for several).
std::string PiecesJson(engine::World& world);
// [0, 1, -1, ...]: for each cell the map index (starting cell) of the room in it, or -1.
std::string RoomsJson(engine::World& world);

}  // namespace tisa::board
