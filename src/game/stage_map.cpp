#include "game/stage_map.h"

#include "engine/core/resources.h"
#include "puzzle/block_stage_reader.h"
#include "puzzle/room_stage_reader.h"

namespace tisa::game {

bool IsPlayableStage(const StageCode& code) {
  switch (code.kind) {
    case 'C':
      return code.chapter >= 1 && code.chapter <= kMaxChapter &&
             ((code.stage >= 1 && code.stage <= kMaxStage) || (code.chapter == kMaxChapter && code.stage == 0));
    case 'B': return code.chapter >= 1 && code.chapter <= kMaxBonusChapter && code.stage >= 1 && code.stage <= kMaxStage;
    case 'D': return code.chapter >= 1 && code.chapter <= kMaxDlcChapter && code.stage >= 1 && code.stage <= kMaxStage;
    default: return false;
  }
}

std::string StageMapPath(const StageCode& code) { return "XML/" + FormatStageCode(code); }

namespace {
template <class Stage, class Reader>
puzzle::ReadResult<Stage> LoadStage(const StageCode& code, Reader read) {
  std::string path = StageMapPath(code);
  auto text = engine::LoadTextResource(path);
  if (!text) return puzzle::ReadResult<Stage>::failure(path, "the stage map is missing");
  return read(*text, path);
}
}  // namespace

puzzle::ReadResult<puzzle::RoomStage> LoadRoomStageMap(const StageCode& code) {
  return LoadStage<puzzle::RoomStage>(code, puzzle::read_room_stage);
}

puzzle::ReadResult<puzzle::BlockStage> LoadBlockStageMap(const StageCode& code) {
  return LoadStage<puzzle::BlockStage>(code, puzzle::read_block_stage);
}

}  // namespace tisa::game
