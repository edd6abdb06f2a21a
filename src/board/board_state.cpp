#include "board/board_state.h"

#include <map>
#include <vector>

#include "board/ingame_data.h"
#include "board/little_wall.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/wall_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "pieces/interaction_object.h"
#include "pieces/portal0.h"

namespace tisa::board {
using namespace engine;

namespace {

puzzle::Piece PieceOfTag(const std::string& tag) {
  if (tag == "Player") return puzzle::Piece::Heroine;
  if (tag == "MonsterG") return puzzle::Piece::MonsterG;
  if (tag == "Bujeok") return puzzle::Piece::Talisman;
  if (tag == "MonsterF") return puzzle::Piece::MonsterF;
  if (tag == "MonsterB") return puzzle::Piece::MonsterB;
  if (tag == "Fox") return puzzle::Piece::Fox;
  return puzzle::Piece::None;
}

}  // namespace

bool DescribeBoard(World& world, const puzzle::RoomStage& stage, puzzle::RoomState& out, std::string* why) {
  auto* data = world.FindObjectOfType<IngameData>();
  if (!data || int(data->roomTable.size()) != stage.cell_count()) {
    if (why) *why = "no board of the stage's size";
    return false;
  }
  out = puzzle::RoomState(stage.cell_count());
  for (int c = 0; c < stage.cell_count(); ++c) {
    Room* cell = data->roomTable[size_t(c)].get();
    RoomInfo* r = cell ? cell->roomInfo.get() : nullptr;
    if (!r) continue;
    if (!r->initialized) {
      if (why) *why = "the rooms have no state yet";
      return false;
    }
    puzzle::RoomKind kind;
    kind.type = r->type;
    if (RoomInfo* p = r->Partner()) kind.link_offset = p->roomNumber - r->roomNumber;
    kind.portal = static_cast<bool>(r->potalRoom);
    Room* home = r->homeCell.get();
    kind.goal = home && home->goal && home->goal->activeSelf();
    kind.lock = r->carriesLock;
    kind.cloud = r->CompareTag("Cloud");
    kind.little_wall = static_cast<bool>(r->littleWall);
    int index = stage.kind_index(kind);
    if (index < 0) {
      if (why) *why = "cell " + std::to_string(c) + " holds a room of no kind of the stage";
      return false;
    }
    Direction door = r->wallInfo ? r->wallInfo->currentOpenDirection : Direction::None;
    Direction little = r->littleWall ? r->littleWall->myDirection : Direction::None;
    out.place_room(c, index, door, little, PieceOfTag(TagOf(r->CurrentObject())));
  }
  out.set_locked(stage.has_lock && data->lockWall && data->lockWall->activeSelf());
  return true;
}

bool BoardSettled(World& world) {
  auto* moves = world.FindObjectOfType<MoveSystem>();
  if (!moves || !moves->roomsReady || moves->moving() || moves->playingInteractionCount > 0 || moves->foxMeeting)
    return false;
  // The heroine touched the goal: at rest only once her clear animation has ended the stage.
  if (moves->cleard && !moves->stageCleared) return false;
  for (Portal0* p : world.FindObjectsOfType<Portal0>())
    if (p->warping) return false;
  if (auto* data = world.FindObjectOfType<IngameData>())
    if (GameObject* lock = data->lockWall.get(); lock && lock->activeInHierarchy())
      if (auto* a = lock->GetComponent<Animator>(); a && a->GetBool("unlock")) return false;
  return true;
}

namespace {
std::string& StageEnd() {
  static std::string end;
  return end;
}
}  // namespace

const std::string& LastStageEnd() { return StageEnd(); }
void ReportStageEnd(const std::string& outcome) { StageEnd() = outcome; }
void ResetStageEnd() { StageEnd().clear(); }

std::string PiecesJson(World& world) {
  std::map<std::string, std::vector<int>> cells;
  for (const char* tag : {"Player", "MonsterB", "MonsterF", "MonsterG", "Fox", "Bujeok"})
    for (GameObject* o : world.FindGameObjectsWithTag(tag))
      if (auto* piece = o->GetComponent<InteractionObject>(); piece && piece->info)
        cells[tag].push_back(piece->info->roomNumber);
  std::string out = "{";
  bool first = true;
  for (auto& [tag, list] : cells) {
    if (!first) out += ", ";
    first = false;
    out += "\"" + tag + "\": ";
    if (list.size() == 1) {
      out += std::to_string(list[0]);
    } else {
      out += "[";
      for (size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + std::to_string(list[i]);
      out += "]";
    }
  }
  return out + "}";
}

std::string RoomsJson(World& world) {
  std::string out = "[";
  auto* data = world.FindObjectOfType<IngameData>();
  if (data)
    for (size_t c = 0; c < data->roomTable.size(); ++c) {
      Room* cell = data->roomTable[c].get();
      RoomInfo* r = cell ? cell->roomInfo.get() : nullptr;
      Room* home = r ? r->homeCell.get() : nullptr;
      out += (c ? ", " : "") + std::to_string(home ? home->roomNumber : -1);
    }
  return out + "]";
}

}  // namespace tisa::board
