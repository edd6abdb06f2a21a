#include "board/map_builder.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "board/board_tray.h"
#include "board/board_types.h"
#include "board/game_window.h"
#include "board/ingame_data.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/sprite_data_base.h"
#include "board/wall_info.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/physics2d.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "game/stage_code.h"
#include "game/stage_map.h"
#include "input/auto_click_input_check.h"
#include "input/click_input_check.h"
#include "input/input_check.h"
#include "puzzle/room_stage_reader.h"
#include "puzzle/xml_text.h"

namespace tisa::board {
using namespace engine;

namespace {

SpriteRenderer* RendererOf(const Room::Obj& o) { return o ? o->GetComponent<SpriteRenderer>() : nullptr; }
void Show(const Room::Obj& o, bool on = true) {
  if (o) o->SetActive(on);
}
void Turn(const Room::Obj& o, float degrees) {
  if (o) o->transform()->Rotate({0, 0, degrees});
}
void SetAngle(const Room::Obj& o, float degrees) {
  if (o) o->transform()->SetLocalEulerAngles({0, 0, degrees});
}
float AngleOf(const Room::Obj& o) { return o ? o->transform()->localEulerAngles().z : 0; }
void SetPicture(const Room::Obj& o, const SpritePtr& sprite) {
  if (auto* r = RendererOf(o); r && sprite) r->sprite = sprite;
}

bool ParseInt(const char* text, int& out) {
  auto v = puzzle::parse_decimal(text ? text : "");
  if (!v) return false;
  out = int(*v);
  return true;
}

}  // namespace

MapBuilder::MapBuilder() { RegisterMethod("InitRoomInfo", [this] { InitRoomInfo(); }); }

Vector2 MapBuilder::cellSize() const {
  GameWindow* w = gameWindow.get();
  BoardGrid* g = w ? w->gridGroup.get() : nullptr;
  return g ? g->cellSize : Vector2{};
}

void MapBuilder::OnEnable() {
  if (built_) return;
  built_ = true;
  World& world = World::Current();
  if (!spriteDataBase) spriteDataBase = world.FindObjectOfType<SpriteDataBase>();
  if (!ingameData) ingameData = world.FindObjectOfType<IngameData>();
  if (!gameWindow) gameWindow = world.FindObjectOfType<GameWindow>();
  game::Manager* manager = game::Manager::Existing();
  if (!test && manager) xmlFileName = manager->currentStage;
  // The window keeps the size and mode the player chose (the platform owns them).
  if (!LoadXML(xmlFileName)) return;
  SetMapRange();
  GenerateRoom();
  CalculatePanelSize();
  SetRoom();
  SetEdge();
  if (auto* tray = gameObject()->GetComponent<BoardTray>()) tray->Build(*this);
  TutorialSet();
  if (GameWindow* w = gameWindow.get())
    if (BoardGrid* g = w->gridGroup.get()) g->Arrange();
  Invoke("InitRoomInfo", 1.0f);
  StartCoroutine(Loading());
}

void MapBuilder::Refuse(const std::string& why) {
  loadError = why;
  LogError("board: " + why);
  StartCoroutine(ReturnToChapters());
}

Routine MapBuilder::ReturnToChapters() {
  co_await WaitSeconds(1.0f);
  auto code = game::ParseStageCode(xmlFileName);
  World::Current().LoadScene(code && code->kind == 'B' ? game::scene::SelectBonus : game::scene::SelectChapter);
}

bool MapBuilder::LoadXML(const std::string& stageCode) {
  const std::string path = "XML/" + stageCode;
  std::optional<std::string> text = IsSafeResourcePath(path) ? LoadTextResource(path) : std::nullopt;
  if (!text) {
    Refuse(path + ": the stage map is missing");
    return false;
  }
  // The board plays only what the puzzle reader accepts, and says why it refuses.
  auto read = puzzle::read_room_stage(*text, path);
  if (!read.ok()) {
    Refuse(read.error);
    return false;
  }
  stage = std::move(*read.value);
  if (!xmlDoc.load_buffer(text->data(), text->size())) {
    Refuse(path + ": not XML");
    return false;
  }
  loaded = true;
  std::vector<pugi::xml_node> weather;
  puzzle::collect_elements(xmlDoc.document_element(), "Weather", weather);
  game::Manager* manager = game::Manager::Existing();
  if (manager && manager->mapLoadEvent.HasHandlers()) {
    manager->mapLoadEvent.Invoke(game::ThresholdsOf(*stage));
    manager->changeBackgroundEvent.Add([this] { ChangeBackground(); }, this);
  }
  SpriteDataBase* sprites = spriteDataBase.get();
  if (sprites && backGround)
    if (SpritePtr picture = sprites->BackgroundOf(stageCode))
      if (auto* r = backGround->GetComponent<SpriteRenderer>()) r->sprite = picture;
  if (!weather.empty() && sprites) {
    std::string w = weather.front().child_value();
    World& world = World::Current();
    if (w == "snow" && sprites->snowParticle) {
      GameObject* o = world.Instantiate(sprites->snowParticle, nullptr);
      o->transform()->SetPosition({0, 0, 85});
    } else if (w == "rain" && sprites->rainParticle) {
      GameObject* o = world.Instantiate(sprites->rainParticle, nullptr);
      o->transform()->SetPosition({0, 10, 85});
    }
  }
  return true;
}

void MapBuilder::SetMapRange() {
  pugi::xml_node game = xmlDoc.child("Game");
  ParseInt(game.attribute("column").value(), mapX);
  ParseInt(game.attribute("row").value(), mapY);
}

void MapBuilder::GenerateRoom() {
  GameWindow* window = gameWindow.get();
  Transform* parent = window ? window->transform() : nullptr;
  game::Manager* manager = game::Manager::Existing();
  const int scheme = manager ? manager->testInput : 3;
  roomList.clear();
  for (int i = 0; i < mapX * mapY; ++i) {
    Room* cell = room && parent ? room.Build(parent, "Room " + std::to_string(i)) : nullptr;
    if (!cell) break;
    SetInputScheme(cell, scheme);
    roomList.push_back(cell);
    cell->roomNumber = i;
  }
  if (IngameData* data = ingameData.get()) {
    data->roomTable.assign(roomList.begin(), roomList.end());
    data->width = mapX;
    data->heigt = mapY;
  }
}

void MapBuilder::SetInputScheme(Room* cell, int scheme) {
  if (!cell) return;
  GameObject* o = cell->gameObject();
  for (CommonGesture* old : o->GetComponents<CommonGesture>()) World::Current().Destroy(old);
  CommonGesture* input = nullptr;
  if (scheme == 1) input = o->AddComponent<AutoClickInputCheck>();
  else if (scheme == 2) input = o->AddComponent<ClickInputCheck>();
  else input = o->AddComponent<InputCheck>();
  input->room = cell;
}

void MapBuilder::CalculatePanelSize() {
  GameWindow* window = gameWindow.get();
  BoardGrid* grid = window ? window->gridGroup.get() : nullptr;
  if (!grid || mapX < 1 || mapY < 1) return;
  const float originWidth = window->originWidth, originHeight = window->originHeight;
  if (originWidth > grid->cellSize.x * float(mapX)) {
    grid->constraint = BoardGrid::Constraint::FixedColumnCount;
    grid->constraintCount = mapX;
  } else {
    grid->constraint = BoardGrid::Constraint::FixedRowCount;
    grid->constraintCount = mapY;
    float s = (originWidth - space) / float(mapX);
    grid->cellSize = {s, s};
    CalculateSpriteSize(grid->cellSize.x);
  }
  if (originHeight > grid->cellSize.y * float(mapY)) {
    grid->constraint = BoardGrid::Constraint::FixedRowCount;
    grid->constraintCount = mapY;
  } else {
    float s = (originHeight - space) / float(mapY);
    grid->cellSize = {s, s};
  }
  CalculateSpriteSize(grid->cellSize.y);
}

void MapBuilder::CalculateSpriteSize(float x) {
  const float s = x * 50 / 200;
  for (Room* cell : roomList) {
    auto& list = cell->objectList;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      GameObject* o = list[i].get();
      if (!o) continue;
      Vector3 scale{s, s, 0};
      if (n >= 5 && i >= 3 && i <= n - 2) scale = scale * 2;
      if (i == 14) scale = scale * 0.9f;
      if (i == 2) scale = scale * 1.5f;
      o->transform()->SetLocalScale(scale);
    }
    // The cell's pointer area and its arrows follow the cell size.
    if (auto* box = cell->gameObject()->GetComponent<BoxCollider2D>()) box->size = {x, x};
    for (auto& arrow : cell->indicators)
      if (arrow) arrow->transform()->SetLocalScale({s, s, 0});
  }
}

void MapBuilder::SetRoom() {
  std::vector<pugi::xml_node> maps;
  puzzle::collect_elements(xmlDoc.document_element(), "Map", maps);
  if (maps.empty()) return;
  SpriteDataBase* sprites = spriteDataBase.get();
  int goalCell = -1;
  bool keyPiece = false;
  for (const pugi::xml_node& map : maps) {
    int index = -1;
    if (!ParseInt(map.attribute("index").value(), index) || index < 0 || index >= int(roomList.size())) {
      LogWarning("SetRoom: a Map index outside the board");  // the reader refuses such maps first
      continue;
    }
    Room* cell = roomList[size_t(index)];
    RoomInfo* info = cell->pivot ? cell->pivot->GetComponent<RoomInfo>() : nullptr;
    WallInfo* wallInfo = cell->pivot ? cell->pivot->GetComponent<WallInfo>() : nullptr;
    Show(cell->pivot);
    int j = 0;
    for (pugi::xml_node d = map.child("direction"); d; d = d.next_sibling("direction")) {
      int v = 0;
      if (!ParseInt(d.child_value(), v) || v < 1 || v > 4) continue;
      Direction door = DoorwayOfMapValue(v);
      if (j == 0) {
        Show(cell->wallPivot);
        Turn(cell->wall, DoorwayAngle(door));
        if (wallInfo) wallInfo->currentOpenDirection = door;
        if (sprites && sprites->wall.size() >= 2) SetPicture(cell->wall, sprites->wall[size_t(Random::Range(0, 2))]);
      } else {
        Turn(cell->littleWall, DoorwayAngle(door));
        Show(cell->littleWall);
      }
      ++cell->openWayCount;
      cell->doorwaySides.push_back(v);
      ++j;
    }
    if (info) info->currentWall = cell->wall;
    // The picture kind of a room with two doorway sides: corner or straight.
    enum class Kind { Neither, Corner, Straight } kind = Kind::Neither;
    if (cell->openWayCount >= 2 && sprites && cell->doorwaySides.size() >= 2) {
      SetPicture(cell->wall, sprites->upRightOpen);
      SetAngle(cell->wall, 0);
      std::set<int> sides(cell->doorwaySides.begin(), cell->doorwaySides.begin() + 2);
      auto is = [&](int a, int b) { return sides == std::set<int>{a, b}; };
      // Map sides: 1 up, 2 left, 3 right, 4 down.
      if (is(1, 3)) kind = Kind::Corner;
      else if (is(2, 1)) { kind = Kind::Corner; SetAngle(cell->wall, 90); }
      else if (is(2, 4)) { kind = Kind::Corner; SetAngle(cell->wall, 180); }
      else if (is(3, 4)) { kind = Kind::Corner; SetAngle(cell->wall, 270); }
      else if (is(1, 4)) { kind = Kind::Straight; SetPicture(cell->wall, sprites->upDown); }
      else if (is(2, 3)) { kind = Kind::Straight; SetPicture(cell->wall, sprites->upDown); SetAngle(cell->wall, 90); }
    }
    if (map.child("sticked") && sprites) {
      SetAngle(cell->stickedWall, AngleOf(cell->wall));
      Show(cell->wall, false);
      Show(cell->stickedWall);
      SetPicture(cell->stickedWall, kind == Kind::Corner     ? sprites->stickedupRightOpen
                                    : kind == Kind::Straight ? sprites->stickedUpDown
                                                             : sprites->stickedWall);
    }
    if (map.child("portal")) Show(cell->potal);
    if (pugi::xml_node c = map.child("character")) {
      int v = 0;
      ParseInt(c.child_value(), v);
      const Room::Obj* piece = v == 1 ? &cell->tis : v == 2 ? &cell->enemyG : v == 3 ? &cell->charm
                               : v == 4 ? &cell->enemyR : v == 5 ? &cell->enemyB : v == 6 ? &cell->fox : nullptr;
      if (piece) Show(*piece);
      if (v == 3 || v == 6) keyPiece = true;
    }
    if (map.child("goal")) {
      Show(cell->goal);
      goalCell = index;
    }
    if (pugi::xml_node o = map.child("oneway"); o && sprites) {
      int m = 0;
      ParseInt(o.child_value(), m);
      Show(cell->wall, false);
      Show(cell->oneWayWall);
      if (info) info->currentWall = cell->oneWayWall;
      SetAngle(cell->oneWayWall, AngleOf(cell->wall));
      SetPicture(cell->oneWayWall, kind == Kind::Straight ? sprites->oneWayUpDown
                                   : kind == Kind::Corner ? sprites->oneWayUpRightOpen
                                                          : sprites->onwayWall);
      cell->oneway = m;
      Show(cell->onewayMarker);
      if (m == 1) Turn(cell->onewayMarker, 90);
    }
    if (pugi::xml_node l = map.child("linked")) {
      int p = 0;
      if (ParseInt(l.child_value(), p)) {
        cell->linkedIndex = p;
        if (!cell->isLinked && p >= 0 && p < int(roomList.size())) {
          cell->isLinked = true;
          roomList[size_t(p)]->isLinked = true;
        }
      }
    }
    if (map.child("X") && sprites) {
      Show(cell->wallPivot);
      Show(cell->wall, false);
      if (!sprites->xWall.empty()) SetPicture(cell->xWall, sprites->xWall[size_t(Random::Range(0, int(sprites->xWall.size())))]);
      Show(cell->xWall);
    }
    if (map.child("cloud") && sprites) {
      int k = Random::Range(0, int(sprites->cloudWall.size()));
      Show(cell->wallPivot);
      Show(cell->wall, false);
      if (cell->pivot) cell->pivot->SetTag("Cloud");
      if (size_t(k) < sprites->cloudWall.size()) SetPicture(cell->cloudWall, sprites->cloudWall[size_t(k)]);
      if (size_t(k) < sprites->CloudWallAnimatorControllers.size() && cell->cloudWall)
        if (auto* a = cell->cloudWall->GetComponent<Animator>()) a->SetController(sprites->CloudWallAnimatorControllers[size_t(k)]);
      Show(cell->cloudWall);
    }
  }
  if (!keyPiece || goalCell < 0) return;
  Room* cell = roomList[size_t(goalCell)];
  WallInfo* wallInfo = cell->pivot ? cell->pivot->GetComponent<WallInfo>() : nullptr;
  if (RoomInfo* info = cell->pivot ? cell->pivot->GetComponent<RoomInfo>() : nullptr) info->carriesLock = true;
  Show(cell->lockWall);
  if (IngameData* data = ingameData.get()) data->lockWall = cell->lockWall;
  if (!wallInfo) return;
  Direction door = wallInfo->currentOpenDirection;
  if (door == Direction::None) return;
  Turn(cell->lockWall, DoorwayAngle(door));
  wallInfo->currentOpenDirection = Direction::None;
  wallInfo->bufferDirection = door;
}

void MapBuilder::SetEdge() {
  const int count = int(roomList.size());
  if (mapX < 1 || count == 0) return;
  for (int i = 0; i < mapX && i < count; ++i) {
    roomList[size_t(i)]->edgeUp = true;
    roomList[size_t(count - 1 - i)]->edgeDown = true;
  }
  for (Room* cell : roomList) {
    const int n = cell->roomNumber;
    if (n % mapX == 0) cell->edgeLeft = true;
    // A board one column wide gets both side borders, so no sideways lookup wraps a row.
    if ((n + 1) % mapX == 0) cell->edgeRight = true;
  }
  Vector2 size = cellSize();
  Vector3 markerScale{1, 1, 0};
  if (!roomList.empty() && !roomList[0]->objectList.empty())
    if (GameObject* first = roomList[0]->objectList[0].get()) {
      Vector3 s = first->transform()->localScale();
      markerScale = {s.x, s.y, 0};
    }
  for (Room* cell : roomList) {
    const int n = cell->roomNumber;
    const bool left = n % mapX == 0, right = (n + 1) % mapX == 0;
    for (int side = 0; side < 2; ++side) {
      if (side == 0 ? !left : !right) continue;
      if (!cell->edgeUp && !cell->edgeDown) continue;
      const bool top = cell->edgeUp;
      GameObject* marker = cell->edgeLine.get();
      if (!marker) continue;
      const float sx = side == 0 ? -1.0f : 1.0f, sy = top ? 1.0f : -1.0f;
      marker->transform()->SetLocalScale(markerScale);
      marker->transform()->SetLocalPosition({sx * size.x / 2, sy * size.y / 2, -1});
      float angle = side == 0 ? (top ? 45.0f : 135.0f) : (top ? -45.0f : -135.0f);
      marker->transform()->SetLocalEulerAngles({0, 0, angle});
      marker->SetActive(true);
    }
  }
}

void MapBuilder::TutorialSet() {
  IngameData* data = ingameData.get();
  if (!data) return;
  if (xmlFileName == "C1S1" && data->tutorialObj) World::Current().Instantiate(data->tutorialObj, nullptr);
  else if (xmlFileName == "C2S1" && data->tutorialObj2) World::Current().Instantiate(data->tutorialObj2, nullptr);
}

void MapBuilder::InitRoomInfo() {
  for (Room* cell : roomList)
    if (RoomInfo* info = cell->roomInfo.get()) info->Initialize();
  if (auto* moves = World::Current().FindObjectOfType<MoveSystem>()) moves->roomsReady = true;
}

Routine MapBuilder::Loading() {
  co_await WaitSeconds(1.0f);
  SpriteDataBase* sprites = spriteDataBase.get();
  Ref<GameObject> cover = sprites ? sprites->loadingScreen : Ref<GameObject>();
  if (!cover) co_return;
  for (int i = 0; i < 100; ++i) {
    if (!cover) co_return;
    if (auto* r = cover->GetComponent<SpriteRenderer>()) {
      Color target = r->color;
      target.a = 0;
      r->color = Color::Lerp(r->color, target, Time::deltaTime() * 5);
    }
    co_await NextFrame();
  }
  if (cover) cover->SetActive(false);
}

void MapBuilder::ChangeBackground() {
  GameObject* bg = backGround.get();
  auto* r = bg ? bg->GetComponent<SpriteRenderer>() : nullptr;
  SpriteDataBase* sprites = spriteDataBase.get();
  if (!r || !r->sprite || !sprites) return;
  std::string name = r->sprite->name();
  if (name.empty()) return;
  unsigned char c = static_cast<unsigned char>(name.back());
  if (c <= 64) return;
  name.back() = char(c + 1);
  auto lower = [](std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  for (const SpritePtr& s : sprites->backgrounds)
    if (s && lower(s->name()) == lower(name)) {
      r->sprite = s;
      return;
    }
}

}  // namespace tisa::board
