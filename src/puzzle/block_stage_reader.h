#pragma once
// Reader of the block-slide stage file ("Game" with "Map" entries of bars,
// squares, rooms and clouds) into a BlockStage. Pieces that leave the grid or
// overlap, bar lengths outside 2 to 4 and non-numeric values are refused with a
// message naming the file and the problem.
#include <string>
#include <string_view>

#include "puzzle/block_stage.h"
#include "puzzle/read_result.h"

namespace tisa::puzzle {

inline constexpr int kMaxBlockCells = 255;

ReadResult<BlockStage> read_block_stage(std::string_view xml_text, const std::string& name);
ReadResult<BlockStage> load_block_stage(const std::string& path);

}  // namespace tisa::puzzle
