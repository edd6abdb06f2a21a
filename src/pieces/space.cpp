#include "pieces/space.h"

#include "board/move_system.h"
#include "board/room_info.h"
#include "engine/core/game_object.h"

namespace tisa::board {
using namespace engine;

void Space::OnEnable() {
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  info = gameObject()->GetComponent<RoomInfo>();
  if (RoomInfo* room = info.get()) room->SetCurrentObject(this);
}

void Space::Interaction(InteractionObject* checkedObject) {
  const std::string tag = TagOf(checkedObject);
  if (tag == "Player" || tag == "MonsterF" || tag == "MonsterG" || tag == "Fox") checkedObject->MoveTo(this);
  else if (tag == "MonsterB" || tag == "Space") Refuse("Space refuses");
}

}  // namespace tisa::board
