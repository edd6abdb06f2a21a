#include "pieces/portal0.h"

#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tisa::board {
using namespace engine;

Portal0::Portal0() { RegisterMethod("WarpEnd", [this] { WarpEnd(); }); }

void Portal0::OnEnable() {
  Transform* parent = transform()->parent();
  if (RoomInfo* room = parent ? parent->gameObject()->GetComponent<RoomInfo>() : nullptr) {
    info = room;
    room->potalRoom = this;
  }
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (!ingameData || anoterPortal) return;
  if (!ingameData->portal) {
    ingameData->portal = this;
  } else if (ingameData->portal.get() != this) {
    ingameData->portal->anoterPortal = this;
    anoterPortal = ingameData->portal;
  }
}

void Portal0::PortalAnimation() {
  for (Portal0* p : {this, anoterPortal.get()}) {
    if (!p) continue;
    p->warping = true;
    if (p->animator) p->animator->SetBool("Warp", true);
  }
}

namespace {
// The first active teleportable piece under the object, the object itself first, depth first.
InteractionObject* FindTeleportable(GameObject* o) {
  if (!o || !o->activeInHierarchy()) return nullptr;
  for (auto& c : o->components())
    if (!c->destroyed() && dynamic_cast<ITeleportableObjet*>(c.get())) return dynamic_cast<InteractionObject*>(c.get());
  for (Transform* child : o->transform()->children())
    if (InteractionObject* found = FindTeleportable(child->gameObject())) return found;
  return nullptr;
}
}  // namespace

void Portal0::WarpEnd() {
  warping = false;
  if (animator) animator->SetBool("Warp", false);
  RoomInfo* room = info.get();
  if (!room) return;
  if (InteractionObject* piece = FindTeleportable(room->gameObject())) room->SetCurrentObject(piece);
  else room->SetSpace();
}

}  // namespace tisa::board
