#include "board/board_scene.h"

#include "board/board_outcome_label.h"
#include "board/board_tray.h"
#include "board/board_types.h"
#include "board/camera_resolution.h"
#include "board/cloud.h"
#include "board/controll_system.h"
#include "board/echo_eff.h"
#include "board/game_window.h"
#include "board/ingame_data.h"
#include "board/little_wall.h"
#include "board/lock_wall.h"
#include "board/map_builder.h"
#include "board/move_system.h"
#include "board/room.h"
#include "board/room_info.h"
#include "board/room_touch_move.h"
#include "board/scanner.h"
#include "board/sprite_data_base.h"
#include "board/wall_info.h"
#include "board/weather_effect.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/physics2d.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/builders.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/core/rect_transform.h"
#include "game/manager.h"
#include "input/board_keys.h"
#include "input/first_control_select.h"
#include "input/input_indicator.h"
#include "pieces/bujeok.h"
#include "pieces/fox.h"
#include "pieces/monster_b.h"
#include "pieces/monster_f.h"
#include "pieces/monster_g.h"
#include "pieces/player.h"
#include "pieces/portal0.h"
#include "pieces/space.h"

namespace tisa::board {
using namespace engine;

namespace {

// Board units: the camera shows 100 design pixels per world unit; the board window and the
// screen-sized pictures are world objects scaled by 0.01, so inside them one unit is one
// design pixel, while the linked-pair wall fitting adds world distances to a wall's scale.
constexpr float kPixel = 0.01f;

// A hidden part with a picture of `natural` local units (the board scales it to the cell).
GameObject* Part(Transform* parent, const std::string& name, const std::string& picture, float natural, int order,
                 bool active = false) {
  GameObject* o = World::Current().CreateObject(name, parent);
  o->SetActive(active);
  auto* r = o->AddComponent<SpriteRenderer>();
  if (!picture.empty()) r->SetSprite(picture);
  r->size = {natural, natural};
  r->sortingOrder = order;
  return o;
}

template <class T>
GameObject* Piece(Transform* parent, const std::string& name, const std::string& tag, const std::string& controller,
                  float natural) {
  GameObject* o = Part(parent, name, "", natural, layer::kPiece);
  o->SetTag(tag);
  o->transform()->SetLocalPosition({0, 0, -1});
  o->AddComponent<Animator>()->SetController(controller);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {0.8f, 0.8f};
  box->isTrigger = true;
  box->SetEnabled(false);  // until SetCollider
  o->AddComponent<T>();
  return o;
}

GameObject* Arrow(Room* cell, const char* name, const char* picture, const char* dir, Vector2 offset, Vector2 size) {
  GameObject* o = Part(cell->transform(), name, std::string("Image/board/") + picture, 4, layer::kArrow);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->isTrigger = false;
  box->offset = offset;
  box->size = size;
  auto* indicator = o->AddComponent<InputIndicator>();
  indicator->dir = dir;
  indicator->room = cell;
  return o;
}

GameObject* ScreenPicture(World& world, const std::string& name, const std::string& picture, int order, float z) {
  SpriteRenderer* r = MakeSprite(world, name, {0, 0, z}, picture, order);
  r->transform()->SetLocalScale({kPixel, kPixel, kPixel});
  r->size = {kDesignWidth, kDesignHeight};
  return r->gameObject();
}

}  // namespace

Room* BuildRoomTemplate(Transform* parent) {
  World& world = World::Current();
  GameObject* cellObject = world.CreateObject("Room", parent);
  auto* cell = cellObject->AddComponent<Room>();
  auto* hit = cellObject->AddComponent<BoxCollider2D>();  // the cell's pointer area
  hit->isTrigger = false;
  hit->size = {200, 200};
  cell->scanner = cellObject->AddComponent<Scanner>();
  cell->scanner->room = cell;

  GameObject* pivot = world.CreateObject("pivot", cellObject->transform());
  pivot->SetActive(false);
  pivot->SetTag("Space");
  auto* wallInfo = pivot->AddComponent<WallInfo>();
  auto* info = pivot->AddComponent<RoomInfo>();
  auto* rules = pivot->AddComponent<ControllSystem>();
  pivot->AddComponent<Space>();
  info->wallInfo = wallInfo;
  info->controllSystem = rules;
  info->homeCell = cell;
  rules->roomInfo = info;
  rules->wallInfo = wallInfo;
  rules->currentRoom = cell;
  cell->pivot = pivot;
  cell->roomInfo = info;
  cell->controllSystem = rules;

  Transform* p = pivot->transform();
  GameObject* wallPivot = world.CreateObject("wallPivot", p);
  wallPivot->SetActive(false);
  cell->wallPivot = wallPivot;
  Transform* wp = wallPivot->transform();
  GameObject* floor = Part(wp, "floor", "Image/board/room_floor", 4, layer::kFloor, true);
  cell->wall = Part(wp, "wall", "Image/board/wall_0", 4, layer::kWall, true);
  GameObject* little = Part(wp, "littleWall", "Image/board/little_wall", 2, layer::kLittleWall);
  little->AddComponent<LittleWall>();
  cell->littleWall = little;
  GameObject* lock = Part(wp, "lockWall", "Image/board/lock_wall", 2, layer::kLittleWall);
  lock->AddComponent<Animator>()->SetController("Anim/board/lock_wall");
  lock->AddComponent<LockWall>();
  cell->lockWall = lock;
  // Stuck and one-way walls hang under the room itself: a stuck room without a doorway
  // still shows its bamboo.
  cell->stickedWall = Part(p, "stickedWall", "Image/board/sticked_wall", 2, layer::kWall);
  cell->oneWayWall = Part(p, "oneWayWall", "Image/board/oneway_wall", 2, layer::kWall);
  cell->xWall = Part(wp, "xWall", "Image/board/x_wall_0", 2, layer::kWall);
  GameObject* cloud = Part(wp, "cloudWall", "Image/board/cloud_0", 2, layer::kCloud);
  cloud->AddComponent<Animator>();
  cloud->AddComponent<Cloud>();
  cell->cloudWall = cloud;

  cell->onewayMarker = Part(p, "onewayMarker", "Image/board/oneway_marker", 2, layer::kMarker);
  GameObject* goal = Part(p, "goal", "Image/board/goal", 8.0f / 3.0f, layer::kGoal);
  goal->SetTag("Finish");
  goal->AddComponent<Animator>()->SetController("Anim/board/goal");
  auto* goalArea = goal->AddComponent<BoxCollider2D>();
  goalArea->size = {1.0f, 1.0f};
  cell->goal = goal;
  GameObject* portal = Part(p, "potal", "Image/board/portal_idle_0", 2, layer::kPortal);
  portal->SetTag("Potal");
  portal->AddComponent<Animator>()->SetController("Anim/board/portal");
  portal->AddComponent<Portal0>();
  cell->potal = portal;
  cell->tis = Piece<Player>(p, "tis", "Player", "Anim/pieces/tisa", 1.6f);
  cell->enemyG = Piece<MonsterG>(p, "enemyG", "MonsterG", "Anim/pieces/monster_g", 1.6f);
  cell->enemyB = Piece<MonsterB>(p, "enemyB", "MonsterB", "Anim/pieces/monster_b", 1.6f);
  cell->enemyR = Piece<MonsterF>(p, "enemyR", "MonsterF", "Anim/pieces/monster_f", 1.6f);
  cell->fox = Piece<Fox>(p, "fox", "Fox", "Anim/pieces/fox", 1.6f);
  cell->charm = Piece<Bujeok>(p, "charm", "Bujeok", "Anim/pieces/bujeok", 3.2f);
  info->currentWall = cell->wall;

  // Scaled to the cell in this order (entries 3 .. n-2 twice, 14 by 0.9, 2 by 1.5).
  cell->objectList = {floor,           cell->wall,     goal,        little,       lock,          cell->stickedWall,
                      cell->oneWayWall, cell->xWall,   cloud,       cell->onewayMarker, portal,  cell->tis,
                      cell->enemyG,    cell->enemyB,   cell->enemyR, cell->fox,   cell->charm};

  cell->edgeLine = Part(cellObject->transform(), "edgeLine", "Image/board/edge_corner", 4, layer::kMarker);
  // Arrows last, so a press on an arrow finds the arrow before the cell.
  cell->indicators[0] = Arrow(cell, "ArrowUp", "arrow_up", "Up", {0, 1.4f}, {2.4f, 1.2f});
  cell->indicators[1] = Arrow(cell, "ArrowDown", "arrow_down", "Down", {0, -1.4f}, {2.4f, 1.2f});
  cell->indicators[2] = Arrow(cell, "ArrowRight", "arrow_right", "Right", {1.4f, 0}, {1.2f, 2.4f});
  cell->indicators[3] = Arrow(cell, "ArrowLeft", "arrow_left", "Left", {-1.4f, 0}, {1.2f, 2.4f});
  return cell;
}

BoardSceneOptions& DefaultBoardSceneOptions() {
  static BoardSceneOptions options;
  return options;
}

void BuildBoardScene(World& world, const BoardSceneOptions& options) {
  Camera* camera = MakeCamera(world, Color::Hex(0xf4ead5), kDesignHeight / 2 * kPixel);
  camera->transform()->SetLocalPosition({0, 0, -10});
  camera->gameObject()->AddComponent<CameraResolution>();

  GameObject* background = ScreenPicture(world, "BackGround", "Image/backgrounds/bg_c1_a", layer::kBackground, 50);

  GameObject* sound = world.CreateObject("SoundManagerForSFX");
  for (const char* clip : {"sound/click", "sound/slide", "sound/walk", "sound/goal"})
    sound->AddComponent<AudioSource>()->clip = clip;

  GameObject* holders = world.CreateObject("BoardData");
  auto* sprites = holders->AddComponent<SpriteDataBase>();
  sprites->LoadDefaults();
  auto* data = holders->AddComponent<IngameData>();
  (void)data;
  // The stage's own background from the start, so that a background load prepares it (the
  // map builder sets it again when the board opens).
  if (game::Manager* manager = game::Manager::Existing())
    if (SpritePtr picture = sprites->BackgroundOf(manager->currentStage))
      if (auto* r = background->GetComponent<SpriteRenderer>()) r->sprite = picture;
  GameObject* cover = ScreenPicture(world, "LoadingScreen", "Image/board/loading_cover", layer::kCover, -5);
  sprites->loadingScreen = cover;
  auto particles = [](const char* name, const char* picture, float fall, float drift) {
    return [=](Transform* parent) {
      GameObject* o = World::Current().CreateObject(name, parent);
      auto* w = o->AddComponent<WeatherEffect>();
      w->picture = picture;
      w->fallSpeed = fall;
      w->drift = drift;
      return o;
    };
  };
  sprites->snowParticle = particles("Snow", "Image/ui/particles/snow_0", 1.2f, 0.4f);
  sprites->rainParticle = particles("Rain", "Image/ui/particles/rain_0", 9.0f, 0.0f);

  GameObject* windowObject = world.CreateObject("GameWindow");
  windowObject->transform()->SetLocalPosition({0, -0.45f, 0});
  windowObject->transform()->SetLocalScale({kPixel, kPixel, kPixel});
  auto* grid = windowObject->AddComponent<BoardGrid>();
  grid->cellSize = {210, 210};
  auto* gameWindow = windowObject->AddComponent<GameWindow>();
  gameWindow->gridGroup = grid;

  GameObject* mover = world.CreateObject("MoveSystem");
  // The mover's echo motes rise from just under the board window.
  mover->transform()->SetLocalPosition({0, -4.3f, 0});
  mover->AddComponent<RoomTouchMove>();
  auto* moves = mover->AddComponent<MoveSystem>();
  moves->frame = 12;
  auto* echo = mover->AddComponent<EchoEff>();
  echo->startTimeBtwSpawns = 2.0f;
  echo->echo = [](Transform* parent) {
    GameObject* o = World::Current().CreateObject("Echo", parent);
    o->transform()->SetLocalScale({kPixel, kPixel, kPixel});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite("Image/ui/particles/snow_1");
    r->size = {48, 48};
    r->color.a = 0.18f;
    r->sortingOrder = layer::kTrail;
    return o;
  };
  mover->AddComponent<BoardKeys>();

  GameObject* canvas = MakeCanvas(world, "Canvas", 10);
  if (options.withOutcomeLabel) canvas->AddComponent<BoardOutcomeLabel>();
  if (options.firstRunChoice) BuildControlChoice<FirstControlSelect>(canvas, "FirstControlSelect");

  // The builder last: when it is enabled it reads the map and builds the board.
  GameObject* builderObject = world.CreateObject("MapBuilder");
  builderObject->SetActive(false);
  builderObject->AddComponent<BoardTray>();
  auto* builder = builderObject->AddComponent<MapBuilder>();
  builder->test = false;
  builder->spriteDataBase = sprites;
  builder->ingameData = holders->GetComponent<IngameData>();
  builder->backGround = background;
  builder->gameWindow = gameWindow;
  builder->room = Prefab<Room>("Room", [](Parent parent) { return BuildRoomTemplate(parent.transform); });
  builderObject->SetActive(true);
}

}  // namespace tisa::board
