#pragma once
// Reader of the room-sliding stage map (the "Game" document with its "Map",
// "Score" and "Weather" elements) into a RoomStage. Anything the format gives
// no meaning to is refused with a message naming the file and the problem.
#include <string>
#include <string_view>

#include "puzzle/read_result.h"
#include "puzzle/room_stage.h"

namespace tisa::puzzle {

// Largest board the model accepts (cells), far above any shipped stage.
inline constexpr int kMaxRoomCells = 1024;

ReadResult<RoomStage> read_room_stage(std::string_view xml_text, const std::string& name);
ReadResult<RoomStage> load_room_stage(const std::string& path);

}  // namespace tisa::puzzle
