#include "board/controll_system.h"

#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/scanner.h"
#include "board/wall_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "pieces/interaction_object.h"

namespace tisa::board {
using namespace engine;

namespace {

bool Horizontal(SwipeDirection d) { return d == SwipeDirection::Left || d == SwipeDirection::Right; }
bool Vertical(SwipeDirection d) { return d == SwipeDirection::Up || d == SwipeDirection::Down; }

std::string PieceTag(const RoomInfo* r) {
  const InteractionObject* o = r ? r->CurrentObject() : nullptr;
  return o ? o->gameObject()->tag() : "Space";
}

// The set and the passes over it, following the puzzle model's mended rules: every pass
// walks a snapshot, and the passes repeat until nothing more leaves, so a move never puts
// two rooms in one cell or splits a linked pair.
class MoveSetPasses {
 public:
  MoveSetPasses(MoveSet& set, RoomInfo* fox) : set_(set), fox_(fox) {}

  bool Has(RoomInfo* r) const {
    if (!r) return false;
    auto it = set_.find(r->roomNumber);
    return it != set_.end() && it->second == r;
  }
  void Remove(RoomInfo* r) {
    if (r && Has(r)) set_.erase(r->roomNumber);
  }
  void RemoveWithPartner(RoomInfo* r) {
    if (!r) return;
    Remove(r);
    if (r->isLinked) Remove(r->Partner());
  }
  std::vector<RoomInfo*> Snapshot() const {
    std::vector<RoomInfo*> out;
    for (auto& [key, r] : set_) out.push_back(r);
    return out;
  }

  static Room* Front(RoomInfo* r) {
    Room* cell = r ? r->currentRoom.get() : nullptr;
    Scanner* scanner = cell ? cell->scanner.get() : nullptr;
    return scanner ? scanner->CheckRoom() : nullptr;
  }

  void BorderPass() {
    for (RoomInfo* r : Snapshot()) {
      if (Front(r)) continue;
      RemoveWithPartner(r);
      if (PieceTag(r) == "Player" && fox_) RemoveWithPartner(fox_);
      Log(std::to_string(r->roomNumber) + "에서장외");
    }
  }

  void Block(RoomInfo* r, RoomInfo* heroineRoom) {
    Remove(r);
    if (r->isLinked) {
      RoomInfo* p = r->Partner();
      Remove(p);
      if (p && PieceTag(p) == "Player" && fox_) Remove(fox_);
    }
    if (PieceTag(r) == "Player" && fox_) {
      RemoveWithPartner(fox_);
    } else if (PieceTag(r) == "Fox" && heroineRoom) {
      Room* frontCell = Front(heroineRoom);
      RoomInfo* m = frontCell ? frontCell->roomInfo.get() : nullptr;
      if (m && m->type != RoomType::None && !Has(m)) {
        Remove(heroineRoom);
        if (m->isLinked) Remove(m->Partner());
      }
    }
  }

  bool BlockedPass(RoomInfo* heroineRoom) {
    bool changed = false;
    for (RoomInfo* r : Snapshot()) {
      Room* frontCell = Front(r);
      if (!frontCell) {  // only a later repeat meets a room whose way is off the board
        if (Has(r)) {
          Block(r, heroineRoom);
          changed = true;
        }
        continue;
      }
      RoomInfo* n = frontCell->roomInfo.get();
      if (!n) continue;
      if (n->type == RoomType::None) {
        Log(std::to_string(r->roomNumber) + "빈공간");
        continue;
      }
      if (Has(n)) continue;
      Block(r, heroineRoom);
      changed = true;
      Bump(r);
      Log(std::to_string(r->roomNumber) + "벽");
    }
    return changed;
  }

  bool CouplePass(bool heroineJoined, RoomInfo* heroineRoom) {
    bool changed = false;
    for (RoomInfo* r : Snapshot()) {
      if (r->isLinked && !Has(r->Partner())) {
        Remove(r);
        changed = true;
      }
    }
    if (heroineJoined && !Has(heroineRoom) && Has(fox_)) {
      RemoveWithPartner(fox_);
      changed = true;
    }
    return changed;
  }

  // The bumped room's first active animator plays "isWall" when its controller has it.
  static void Bump(RoomInfo* r) {
    Room* cell = r->currentRoom.get();
    if (!cell) return;
    auto* a = cell->gameObject()->GetComponentInChildren<Animator>();
    if (!a || !a->controller()) return;
    for (const std::string& t : a->controller()->triggers)
      if (t == "isWall") a->SetTrigger("isWall");
  }

 private:
  MoveSet& set_;
  RoomInfo* fox_;
};

}  // namespace

void ControllSystem::Awake() { Find(); }

void ControllSystem::Find() {
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  if (!moveSystem) moveSystem = World::Current().FindObjectOfType<MoveSystem>();
  if (!roomInfo) roomInfo = gameObject()->GetComponent<RoomInfo>();
  if (!wallInfo) wallInfo = gameObject()->GetComponent<WallInfo>();
}

std::vector<RoomInfo*> ControllSystem::GetMovableRoom() { return MustMoveBoxList(SelectAffectedRoomList()); }

std::optional<MoveSet> ControllSystem::SelectAffectedRoomList() {
  Find();
  RoomInfo* r = roomInfo.get();
  if (!r || !moveSystem || !ingameData) return std::nullopt;
  const SwipeDirection d = moveSystem->direction;
  MoveSet set;
  set[r->roomNumber] = r;
  auto add = [&](RoomInfo* x) {
    if (x) set[x->roomNumber] = x;
  };
  auto remove = [&](RoomInfo* x) {
    if (!x) return;
    auto it = set.find(x->roomNumber);
    if (it != set.end() && it->second == x) set.erase(it);
  };
  switch (r->type) {
    case RoomType::StickWall: Log("대나무벽은 테이블에 넣을수가 없어"); return std::nullopt;
    case RoomType::OneWayX:
      if (Vertical(d)) {
        Log("가로원웨이벽을 세로로 움직이려고 해서 널");
        return std::nullopt;
      }
      break;
    case RoomType::OneWayY:
      if (Horizontal(d)) {
        Log("세로원웨이벽을 가로로 움직이려고 해서 널");
        return std::nullopt;
      }
      break;
    case RoomType::None: Log("못움직이는 벽을 움직이려함"); return std::nullopt;
    case RoomType::Wall: break;
  }
  const std::string tag = PieceTag(r);
  if (tag == "Fox") {
    Log("폭스 오브젝트를 직접 움직일수가 없어서 널");
    return std::nullopt;
  }
  RoomInfo* fox = ingameData->foxRoom.get();
  auto foxCannotFollow = [&](bool log) {
    if (fox->type == RoomType::StickWall) return true;
    if (fox->type == RoomType::OneWayY && Horizontal(d)) {
      if (log) Log("세로원웨이벽을 가로로 움직이려고 해서 널");
      return true;
    }
    if (fox->type == RoomType::OneWayX && Vertical(d)) {
      if (log) Log("가로원웨이벽을 세로로 움직이려고 해서 널");
      return true;
    }
    return false;
  };
  if (tag == "Player") {
    if (r->isLinked) add(r->Partner());
    if (fox) {
      add(fox);
      // First matching rule only: a linked fox room goes with its partner.
      if (fox->isLinked) add(fox->Partner());
      else if (foxCannotFollow(true)) remove(fox);
    }
  } else if (r->isLinked) {
    RoomInfo* p = r->Partner();
    add(p);
    const std::string partnerTag = PieceTag(p);
    if (partnerTag == "Player" && fox) {
      // The fox's own partner is not added here; a linked fox room then leaves the set
      // with its pair, so the fox stays.
      add(fox);
      if (foxCannotFollow(false)) remove(fox);
    }
    if (partnerTag == "Fox") return std::nullopt;
  }
  return set;
}

std::vector<RoomInfo*> ControllSystem::MustMoveBoxList(std::optional<MoveSet> hashtable) {
  if (!hashtable) return {};
  Find();
  MoveSet& set = *hashtable;
  RoomInfo* fox = ingameData ? ingameData->foxRoom.get() : nullptr;
  RoomInfo* heroine = ingameData ? ingameData->playerRoom.get() : nullptr;
  MoveSetPasses passes(set, fox);
  const bool heroineJoined = passes.Has(heroine);
  passes.BorderPass();
  passes.BlockedPass(heroine);
  while (passes.CouplePass(heroineJoined, heroine) || passes.BlockedPass(heroine)) {
  }
  return passes.Snapshot();
}

}  // namespace tisa::board
