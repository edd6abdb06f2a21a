#include "blockslide/dlc_scene.h"

#include <string>

#include "blockslide/block_win_popup.h"
#include "blockslide/dlc_block.h"
#include "blockslide/dlc_game_data.h"
#include "blockslide/dlc_map_builder.h"
#include "blockslide/dlc_objects.h"
#include "blockslide/keyboard_controller.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/physics2d.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/box.h"
#include "engine/scene/builders.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/text.h"
#include "game/manager.h"
#include "game/scene_names.h"

namespace tisa::blockslide {
using namespace engine;

namespace {

constexpr float kCell = 4;  // template units per cell

// Sorting orders, back to front.
constexpr int kOrderBackground = -100, kOrderPiece = 10, kOrderOverlay = 11, kOrderGoal = 12, kOrderCloud = 13,
              kOrderHeroine = 20, kOrderFrame = 30, kOrderArrow = 31, kOrderPetal = 50;

// A picture drawn at 64 pixels per unit.
SpriteRenderer* Picture(Parent parent, std::string name, Vector3 at, const std::string& path, int order) {
  SpriteRenderer* sr = MakeSprite(parent, std::move(name), at, path, order);
  if (sr->sprite) sr->size = sr->sprite->size() / kPixelsPerUnit;
  return sr;
}

struct Shape {
  DLCBlockType type;
  int length;
  int w, h;  // cells across and down
};

// Centre of a piece's picture from its origin, the centre of its top-left cell.
Vector3 Centre(const Shape& s) { return {float(s.w - 1) * kCell / 2, -float(s.h - 1) * kCell / 2, 0}; }

// The parts every piece shares: the block, its area, the frame and the four arrows.
DLCBlock* AddBlockParts(GameObject* root, const Shape& s, const std::string& frame) {
  root->SetLayer(DLCRoomLayer());
  auto* block = root->AddComponent<DLCBlock>();
  block->type = s.type;
  block->length = s.length;
  auto* area = root->AddComponent<BoxCollider2D>();
  Vector3 c = Centre(s);
  area->size = {float(s.w) * kCell * 0.9f, float(s.h) * kCell * 0.9f};
  area->offset = c.xy();
  block->indicator = Picture(root, "Frame", c, "Image/blockslide/" + frame, kOrderFrame)->gameObject();
  float hx = float(s.w) * kCell / 2 - 0.8f, hy = float(s.h) * kCell / 2 - 0.8f;
  struct ArrowSpec { const char* name; Direction d; Vector3 at; Ref<GameObject>* slot; };
  ArrowSpec arrows[4] = {{"arrow_left", Direction::Left, c + Vector3{-hx, 0, 0}, &block->L},
                         {"arrow_right", Direction::Right, c + Vector3{hx, 0, 0}, &block->R},
                         {"arrow_up", Direction::Up, c + Vector3{0, hy, 0}, &block->U},
                         {"arrow_down", Direction::Down, c + Vector3{0, -hy, 0}, &block->D}};
  for (const ArrowSpec& a : arrows) {
    SpriteRenderer* sr = Picture(root, std::string("Arrow_") + to_string(a.d).data(), a.at,
                                 std::string("Image/blockslide/") + a.name, kOrderArrow);
    sr->size = {1.3f, 1.3f};
    GameObject* o = sr->gameObject();
    o->SetLayer(DLCFigureLayer());
    o->AddComponent<BoxCollider2D>()->size = {1.3f, 1.3f};
    auto* arrow = o->AddComponent<DLCArrow>();
    arrow->direction = a.d;
    arrow->block = block;
    *a.slot = o;
  }
  return block;
}

// The first child is the highlight wash; its picture has the piece's own canvas.
void Overlay(GameObject* root, Vector3 at, const std::string& picture) {
  Picture(root, "Overlay", at, "Image/blockslide/" + picture, kOrderOverlay)->color.a = 0;
}

Prefab<DLCBlock> PieceTemplate(std::string name, Shape s, std::string art, std::string overlay, std::string frame) {
  return Prefab<DLCBlock>(name, [=](Parent parent) {
    GameObject* root = MakeObject(parent, name);
    Vector3 c = Centre(s);
    Overlay(root, c, overlay);
    Picture(root, "Picture", c, "Image/blockslide/" + art, kOrderPiece);
    return AddBlockParts(root, s, frame);
  });
}

Prefab<DLCBlock> RoomTemplate() {
  return Prefab<DLCBlock>("Room", [](Parent parent) {
    GameObject* root = MakeObject(parent, "Room");
    root->AddComponent<DlcRoom>();
    Overlay(root, {}, "overlay_room");
    Picture(root, "Picture", {}, "Image/blockslide/room", kOrderPiece)->gameObject()->AddComponent<DlcRotater>();
    return AddBlockParts(root, {DLCBlockType::Horizontal, 1, 1, 1}, "frame_cell");
  });
}

Prefab<DLCBlock> CloudTemplate() {
  return Prefab<DLCBlock>("Cloud", [](Parent parent) {
    GameObject* root = MakeObject(parent, "Cloud");
    Overlay(root, {}, "overlay_cell");
    // The cloud's clip moves its picture in picture pixels: the picture sits at its own
    // size under a second child scaled 1/64 (a clip's offsets are in the parent's units).
    GameObject* holder = MakeObject(root, "Cloud");
    holder->transform()->SetLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    SpriteRenderer* art = MakeSprite(holder, "Art", {}, "Image/blockslide/cloud_idle_0", kOrderCloud);
    art->gameObject()->AddComponent<Animator>()->SetController("Anim/blockslide/cloud");
    return AddBlockParts(root, {DLCBlockType::Horizontal, 1, 1, 1}, "frame_cell");
  });
}

Prefab<Transform> PlayerTemplate() {
  return Prefab<Transform>("Player", [](Parent parent) {
    // The holder is what walks from room to room; the heroine sits on its child, drawn at
    // her picture's own size so that her clips move her in picture pixels.
    GameObject* holder = MakeObject(parent, "Player");
    holder->transform()->SetLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    SpriteRenderer* sr = MakeSprite(holder, "Tisa", {}, "Image/blockslide/tisa/idle_0", kOrderHeroine);
    GameObject* tisa = sr->gameObject();
    tisa->SetLayer(DLCFigureLayer());
    tisa->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    tisa->AddComponent<Animator>()->SetController("Anim/blockslide/tisa");
    tisa->AddComponent<BoxCollider2D>()->size = {90, 90};
    auto* steps = tisa->AddComponent<AudioSource>();
    steps->clip = "sound/walk";
    tisa->AddComponent<DLCPlayer>()->audioSource = steps;
    return holder->transform();
  });
}

Prefab<DLCGoal> GoalTemplate() {
  return Prefab<DLCGoal>("Goal", [](Parent parent) {
    SpriteRenderer* sr = MakeSprite(parent, "Goal", {}, "Image/blockslide/goal_0", kOrderGoal);
    GameObject* goal = sr->gameObject();
    goal->SetLayer(DLCFigureLayer());
    goal->transform()->SetLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    goal->AddComponent<Animator>()->SetController("Anim/blockslide/goal");
    return goal->AddComponent<DLCGoal>();
  });
}

void BuildWinPopup(GameObject* canvas) {
  // The win's component stays active (it installs the win action when the board starts);
  // the pop-up under it is built hidden.
  GameObject* holder = MakeRect(canvas, "WinPopupHolder", Box::Fill());
  auto* win = holder->AddComponent<BlockWinPopup>();
  PopupPanel* popup = MakePopup(holder, "WinPopup", Box::At(0, 0, 960, 640), "Image/ui/popup_win");
  win->winPopup = popup;
  // Places from the pop-up's art: star slots at (300,290) (480,260) (660,290) of its
  // 960 x 640 canvas, buttons on the band y 440..580.
  MakeLocalizedLabel(popup, "Title", Box::At(0, 222, 600, 60), "popup.win.title", {.size = 38});
  const Vector2 slots[3] = {{-180, 30}, {0, 60}, {180, 30}};
  for (int i = 0; i < 3; ++i)
    MakeImage(popup, "Slot" + std::to_string(i), Box::At(slots[i].x, slots[i].y, 150, 150), "Image/ui/star_slot");
  // One star, in the middle slot.
  Image* star = MakeImage(popup, "Star", Box::At(slots[1].x, slots[1].y, 150, 150), "Image/ui/star_win");
  star->gameObject()->SetActive(false);
  win->stars.push_back(star->gameObject());
  struct B { const char* name; const char* picture; const char* key; float x; void (BlockWinPopup::*fn)(); };
  B buttons[3] = {{"Btn_SelectChapter", "Image/ui/btn_menu", "popup.win.menu", -220, &BlockWinPopup::Btn_SelectChapter},
                  {"Btn_ReStart", "Image/ui/btn_restart", "popup.win.restart", 0, &BlockWinPopup::Btn_ReStart},
                  {"Btn_NextStage", "Image/ui/btn_next", "popup.win.next", 220, &BlockWinPopup::Btn_NextStage}};
  for (const B& b : buttons) {
    auto fn = b.fn;
    MakeButton(popup, b.name, Box::At(b.x, -160, 120, 120), b.picture, [win, fn] { (win->*fn)(); });
    MakeLocalizedLabel(popup, std::string(b.name) + "_Label", Box::At(b.x, -245, 220, 44), b.key, {.size = 28});
  }
  auto* s4 = holder->AddComponent<AudioSource>();
  s4->clip = "sound/win";
  win->sound4 = s4;
  auto* s6 = MakeRect(holder, "Sound6", Box::Fill())->AddComponent<AudioSource>();
  s6->clip = "sound/win_stars";
  win->sound6 = s6;
}

}  // namespace

void BuildDLCScene(World& w) {
  Camera* cam = MakeCamera(w, Color::Hex(0xf3e6c8), 10);

  // The chapter's picture behind everything, filling the screen.
  SpriteRenderer* mapPicture = MakeSprite(w, "Map", {}, {}, kOrderBackground);
  mapPicture->size = {kDesignWidth * kBoardUnitsPerPixel, kDesignHeight * kBoardUnitsPerPixel};

  // The board root in design units; its first child is the game window.
  GameObject* board = MakeObject(w, "BackGround");
  board->transform()->SetLocalScale({kBoardUnitsPerPixel, kBoardUnitsPerPixel, 1});
  SpriteRenderer* windowRect = MakeSprite(board, "GameWindow", {}, {});
  windowRect->size = {1400, 660};

  // Built first so that the board exists before the grid data and controllers start.
  auto* builder = MakeObject(w, "DLCMapBuilder")->AddComponent<DLCMapBuilder>();
  builder->horizontal2 = PieceTemplate("Horizontal2", {DLCBlockType::Horizontal, 2, 2, 1}, "bar_h2", "overlay_h2", "frame_h2");
  builder->horizontal3 = PieceTemplate("Horizontal3", {DLCBlockType::Horizontal, 3, 3, 1}, "bar_h3", "overlay_h3", "frame_h3");
  builder->horizontal4 = PieceTemplate("Horizontal4", {DLCBlockType::Horizontal, 4, 4, 1}, "bar_h4", "overlay_h4", "frame_h4");
  builder->vertical2 = PieceTemplate("Vertical2", {DLCBlockType::Vertical, 2, 1, 2}, "bar_v2", "overlay_v2", "frame_v2");
  builder->vertical3 = PieceTemplate("Vertical3", {DLCBlockType::Vertical, 3, 1, 3}, "bar_v3", "overlay_v3", "frame_v3");
  builder->vertical4 = PieceTemplate("Vertical4", {DLCBlockType::Vertical, 4, 1, 4}, "bar_v4", "overlay_v4", "frame_v4");
  builder->squreBlock = PieceTemplate("Square", {DLCBlockType::Squeare, 2, 2, 2}, "square", "overlay_square", "frame_square");
  builder->room = RoomTemplate();
  builder->cloud = CloudTemplate();
  builder->player = PlayerTemplate();
  builder->goal = GoalTemplate();
  builder->gameWindow = windowRect;
  builder->img = mapPicture;
  builder->trayCell = Sprite::Load("Image/board/tray_cell");
  builder->traySide = Sprite::Load("Image/board/tray_side");
  builder->trayCorner = Sprite::Load("Image/board/tray_corner");
  for (int c = 1; c <= 4; ++c) builder->mapArray.push_back(Sprite::Load("Image/blockslide/chapter_" + std::to_string(c)));

  GameObject* dataObject = MakeObject(w, "DLCGameData");
  auto* data = dataObject->AddComponent<DLCGameData>();
  data->cam = cam;
  for (int i = 0; i < 4; ++i) data->bambooArray.push_back(Sprite::Load("Image/blockslide/bamboo_" + std::to_string(i)));
  // Both controllers: the drag one first; the grid data keeps the one the scheme needs.
  dataObject->AddComponent<MouseController>();
  dataObject->AddComponent<KeyBoardController>();
  dataObject->AddComponent<AudioSource>()->clip = "sound/slide";

  // Petals drifting down (hidden in chapters D1 and D3), in design units.
  GameObject* petals = MakeObject(w, "Sakura");
  petals->transform()->SetLocalScale({kBoardUnitsPerPixel, kBoardUnitsPerPixel, 1});
  petals->AddComponent<DLCSakura>();
  const char* drifts[3] = {"Anim/blockslide/petal_fall_a", "Anim/blockslide/petal_fall_b", "Anim/blockslide/petal_fall_c"};
  for (int i = 0; i < 9; ++i) {
    Vector3 at{-880.0f + float(i) * 215.0f, 560.0f - float((i * 37) % 90), 0};
    SpriteRenderer* p = MakeSprite(petals, "Petal" + std::to_string(i), at,
                                   "Image/blockslide/petal_" + std::to_string(i % 4), kOrderPetal);
    p->gameObject()->AddComponent<Animator>()->SetController(drifts[i % 3]);
  }

  // The interface: menu and restart, the notice for a stage that cannot be played, the win.
  GameObject* canvas = MakeCanvas(w, "Canvas");
  MakeButton(canvas, "Btn_Menu", Box::Anchored({0, 1}, {100, -100}, {120, 120}), "Image/ui/btn_menu",
             [] { World::Current().LoadScene(game::scene::DLCSelectChapter); });
  MakeButton(canvas, "Btn_ReStart", Box::Anchored({0, 1}, {240, -100}, {120, 120}), "Image/ui/btn_restart", [] {
    std::string stage = game::Manager::Instance()->currentStage;
    game::Manager::Instance()->LoadGame(stage);
  });
  Image* notice = MakePanel(canvas, "Notice", Box::At(0, 0, 1100, 300), Color::Hex(0xfbf3e0, 0.95f));
  MakeLocalizedLabel(notice, "Title", Box::At(0, 60, 1000, 80), "board.stage.unreadable", {.size = 44});
  Text* why = MakeLabel(notice, "Reason", Box::At(0, -50, 1000, 120), "", {.size = 26, .color = Color::Hex(0x7a5a40)});
  notice->gameObject()->SetActive(false);
  builder->notice = notice->gameObject();
  builder->noticeText = why;
  BuildWinPopup(canvas);
}

}  // namespace tisa::blockslide
