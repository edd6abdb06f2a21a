#include "board/ingame_data.h"

#include "board/map_builder.h"
#include "board/room.h"
#include "engine/core/log.h"

namespace tisa::board {

void IngameData::Start() {
  if (auto* builder = engine::World::Current().FindObjectOfType<MapBuilder>()) {
    width = builder->mapX;
    heigt = builder->mapY;
  }
}

Room* IngameData::RoomAt(int number) const {
  if (number < 0 || number >= int(roomTable.size())) {
    engine::LogWarning("IngameData: no cell " + std::to_string(number));
    return nullptr;
  }
  return roomTable[size_t(number)].get();
}

}  // namespace tisa::board
