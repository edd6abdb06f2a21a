#include "board/room_info.h"

#include "board/cloud.h"
#include "board/controll_system.h"
#include "board/ingame_data.h"
#include "board/little_wall.h"
#include "board/room.h"
#include "board/sprite_data_base.h"
#include "board/wall_info.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "pieces/interaction_object.h"
#include "pieces/space.h"

namespace tisa::board {
using namespace engine;

void RoomInfo::Awake() {
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  if (!controllSystem) controllSystem = gameObject()->GetComponent<ControllSystem>();
  if (!wallInfo) wallInfo = gameObject()->GetComponent<WallInfo>();
}

void RoomInfo::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (GameObject* w = currentWall.get()) originLotation = w->transform()->localEulerAngles();
}

void RoomInfo::SetCurrentObject(InteractionObject* value) {
  if (!value) {
    currentObject = nullptr;
    return;
  }
  if (!ingameData) ingameData = World::Current().FindObjectOfType<IngameData>();
  Transform* parent = value->transform()->parent();
  RoomInfo* parentRoom = parent ? parent->gameObject()->GetComponent<RoomInfo>() : nullptr;
  if (ingameData && value->CompareTag("Player")) ingameData->playerRoom = parentRoom;
  if (ingameData && value->CompareTag("Fox")) ingameData->foxRoom = parentRoom;
  if (!value->gameObject()->activeSelf()) value->gameObject()->SetActive(true);
  currentObject = value;
}

void RoomInfo::SetSpace() { currentObject = gameObject()->GetComponent<Space>(); }

RoomInfo* RoomInfo::Partner() const { return linkedRoomList.empty() ? nullptr : linkedRoomList.front().get(); }

void RoomInfo::Initialize() {
  Awake();
  Transform* parent = transform()->parent();
  Room* cell = parent ? parent->gameObject()->GetComponent<Room>() : nullptr;
  if (!cell) {
    LogWarning("RoomInfo.Initialize: room without a cell");
    return;
  }
  roomNumber = cell->roomNumber;
  currentRoom = cell;
  auto shown = [](const Room::Obj& o) { return o && o->activeSelf(); };

  if (shown(cell->stickedWall)) {
    type = RoomType::StickWall;
  } else if (cell->oneway < 1) {
    type = shown(cell->wallPivot) ? RoomType::Wall : RoomType::None;
  } else if (cell->oneway == 2) {
    type = RoomType::OneWayX;
  } else if (cell->oneway == 1) {
    type = RoomType::OneWayY;
  } else {
    type = RoomType::None;
  }

  IngameData* data = ingameData.get();
  const int w = data ? data->width : 0;
  const int count = data ? int(data->roomTable.size()) : 0;
  if (shown(cell->xWall)) {
    type = RoomType::None;
    int n = cell->roomNumber;
    auto flag = [&](int c, bool Room::*edge) {
      if (c >= 0 && c < count)
        if (Room* r = data->roomTable[size_t(c)].get()) r->*edge = true;
    };
    if (data) {
      if (n - w >= 0) flag(n - w, &Room::edgeDown);
      if (n + w < count) flag(n + w, &Room::edgeUp);
      if (n - 1 >= 0) flag(n - 1, &Room::edgeRight);
      if (n + 1 < count) flag(n + 1, &Room::edgeLeft);
    }
  }

  if (cell->isLinked && data) {
    isLinked = true;
    if (cell->linkedIndex >= 0 && cell->linkedIndex < count) {
      if (Room* partnerCell = data->roomTable[size_t(cell->linkedIndex)].get())
        linkedRoomList.push_back(partnerCell->roomInfo);
      FitLinkedWall();
    } else {
      LogWarning("RoomInfo.Initialize: partner cell " + std::to_string(cell->linkedIndex) + " is off the board");
    }
  }

  if (!currentObject) SetSpace();

  initialized = true;
  if (type == RoomType::None) {
    cell->roomInfo = nullptr;
    cell->controllSystem = nullptr;
    return;
  }

  // The trail: five copies of the wall, fainter and fainter.
  if (GameObject* w0 = currentWall.get()) {
    auto* source = w0->GetComponent<SpriteRenderer>();
    for (int i = 0; i < 5; ++i) {
      GameObject* copy = World::Current().CreateObject(w0->name() + " ghost", w0->transform()->parent());
      copy->transform()->SetLocalPosition(w0->transform()->localPosition());
      copy->transform()->SetLocalEulerAngles(w0->transform()->localEulerAngles());
      copy->transform()->SetLocalScale(w0->transform()->localScale());
      copy->transform()->SetSiblingIndex(0);
      if (source) {
        auto* sr = copy->AddComponent<SpriteRenderer>();
        sr->sprite = source->sprite;
        sr->size = source->size;
        sr->flipX = source->flipX;
        sr->flipY = source->flipY;
        sr->sortingOrder = layer::kTrail;
        sr->color = source->color;
        sr->color.a = source->color.a - (0.30f + 0.05f * float(i));
      }
      copy->SetActive(w0->activeSelf());
      ghostPool.push_back(copy);
    }
  }
  seconds = 0.03f;
}

void RoomInfo::FitLinkedWall() {
  Room* cell = currentRoom.get();
  IngameData* data = ingameData.get();
  auto* sprites = World::Current().FindObjectOfType<SpriteDataBase>();
  if (!cell || !data || !sprites) return;
  Room* partnerCell = data->roomTable[size_t(cell->linkedIndex)].get();
  GameObject* wallObj = cell->wall.get();
  if (!partnerCell || !wallObj) return;
  Transform* wt = wallObj->transform();
  auto* renderer = wallObj->GetComponent<SpriteRenderer>();
  const int r = Random::Range(0, 2);
  auto pick = [&](const SpriteDataBase::Sprites& table) {
    if (renderer && size_t(r) < table.size()) renderer->sprite = table[size_t(r)];
  };
  Vector3 a = cell->transform()->position(), b = partnerCell->transform()->position();
  WallInfo* wi = wallInfo.get();
  const bool upper = cell->roomNumber < cell->linkedIndex;
  if (std::abs(cell->roomNumber - cell->linkedIndex) < 2) {
    float w = std::fabs(a.x - b.x);
    wt->SetLocalEulerAngles({});
    wt->SetLocalScale(wt->localScale() + Vector3{w, 0, 0});
    Direction d = wi ? wi->currentOpenDirection : Direction::None;
    if (d == Direction::None && wi) d = wi->bufferDirection;
    if (upper) {
      wt->SetLocalPosition(wt->localPosition() + Vector3{3 * w, 0, 0});
      if (d == Direction::Left || d == Direction::Right) pick(sprites->linkFirstLeft);
      else if (d == Direction::Up) pick(sprites->linkFirstUp);
      else if (d == Direction::Down) pick(sprites->linkFirstDown);
    } else {
      wt->SetLocalPosition(wt->localPosition() - Vector3{1.5f * w, 0, 0});
      if (d == Direction::Left || d == Direction::Right) pick(sprites->linkSecondRight);
      else if (d == Direction::Up) pick(sprites->linkSecondUp);
      else if (d == Direction::Down) pick(sprites->linkSecondDown);
    }
  } else {
    float h = std::fabs(a.y - b.y);
    wt->SetLocalEulerAngles({0, 0, -90});
    wt->SetLocalScale(wt->localScale() + Vector3{0, h, 0});
    Direction d = wi ? wi->currentOpenDirection : Direction::None;
    if (upper) {
      wt->SetLocalPosition(wt->localPosition() - Vector3{0, 3 * h, 0});
      if (d == Direction::Left) pick(sprites->linkFirstDown);
      else if (d == Direction::Right) pick(sprites->linkFirstUp);
      else if (d == Direction::Up) pick(sprites->linkFirstLeft);
      else if (d == Direction::Down) pick(sprites->linkFirstDown);
    } else {
      wt->SetLocalPosition(wt->localPosition() + Vector3{0, 3 * h, 0});
      if (d == Direction::Left) pick(sprites->linkSecondDown);
      else if (d == Direction::Right) pick(sprites->linkSecondUp);
      else if (d == Direction::Up) pick(sprites->linkSecondUp);
      else if (d == Direction::Down) pick(sprites->linkSecondRight);
    }
  }
}

Routine RoomInfo::OnOffGhost() {
  if (ghostPool.empty()) co_return;
  GameObject* first = ghostPool.front().get();
  Transform* parent = first ? first->transform()->parent() : nullptr;
  Vector3 rotation = originLotation;
  for (auto& ghost : ghostPool) {
    if (GameObject* g = ghost.get()) g->transform()->SetParent(nullptr, true);
    co_await WaitSeconds(seconds);
  }
  StartCoroutine(OffGhost(parent, rotation));
}

Routine RoomInfo::OffGhost(Transform* parent, Vector3 /*originRotation*/) {
  Ref<Transform> home = parent;
  for (auto& ghost : ghostPool) {
    GameObject* g = ghost.get();
    if (g && home) {
      g->transform()->SetParent(home.get(), true);
      // Back onto the wall (a linked room's wall sits a little off the room's centre).
      g->transform()->SetLocalPosition(currentWall ? currentWall->transform()->localPosition() : Vector3{});
    }
    co_await WaitSeconds(seconds);
  }
  for (auto& ghost : ghostPool)
    if (GameObject* g = ghost.get()) g->transform()->SetLocalEulerAngles(originLotation);
  if (GameObject* w = currentWall.get()) w->transform()->SetLocalEulerAngles(originLotation);
}

Routine RoomInfo::moveTo(int /*frame*/, float speed) {
  if (GameObject* w = currentWall.get()) originLotation = w->transform()->localEulerAngles();
  const bool cloudRoom = CompareTag("Cloud");
  for (;;) {
    Vector3 p = transform()->localPosition();
    float factor = speed * 60.0f * Time::deltaTime();
    p = factor >= 1 ? Vector3{} : Vector3::Lerp(p, Vector3{}, factor);
    transform()->SetLocalPosition(p);
    if (cloudRoom && cloud) cloud->Wave(true);
    if (p == Vector3{}) break;
    co_await NextFrame();
    if (transform()->localPosition() == Vector3{}) break;
  }
  if (cloudRoom && cloud) cloud->Wave(false);
}

}  // namespace tisa::board
