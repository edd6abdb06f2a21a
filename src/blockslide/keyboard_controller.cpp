#include "blockslide/keyboard_controller.h"

#include <algorithm>
#include <cmath>

#include "blockslide/dlc_block.h"
#include "blockslide/dlc_game_data.h"
#include "blockslide/dlc_objects.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "game/manager.h"

namespace tisa::blockslide {
using namespace engine;

namespace {

int NamedLayer(const char* name, int fallback) {
  int layer = LayerMask::NameToLayer(name);
  if (layer < 0) {
    LayerMask::SetLayerName(fallback, name);
    layer = fallback;
  }
  return layer;
}

bool IsCloud(const Transform* t) { return t && t->gameObject()->name().rfind("Cloud", 0) == 0; }

Direction KeyDirection(const Input& in, bool held) {
  auto k = [&](Key key) { return held ? in.GetKey(key) : in.GetKeyDown(key); };
  if (k(SDLK_w) || k(SDLK_UP)) return Direction::Up;
  if (k(SDLK_s) || k(SDLK_DOWN)) return Direction::Down;
  if (k(SDLK_a) || k(SDLK_LEFT)) return Direction::Left;
  if (k(SDLK_d) || k(SDLK_RIGHT)) return Direction::Right;
  return Direction::None;
}

Vector2 Unit(Direction d) {
  switch (d) {
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    case Direction::Up: return {0, 1};
    case Direction::Down: return {0, -1};
    default: return {0, 0};
  }
}

bool IsReal(Direction d) {
  return d == Direction::Left || d == Direction::Right || d == Direction::Up || d == Direction::Down;
}

}  // namespace

int RoomLayer() { return NamedLayer("Room", 8); }
int DLCRoomLayer() { return NamedLayer("DLCRoom", 9); }
int DLCFigureLayer() { return NamedLayer("DLCFigure", 10); }

// ---------------------------------------------------------------- shared core

void KeyBoardController::Start() {
  gameData = World::Current().FindObjectOfType<DLCGameData>();
  audio = gameObject()->GetComponent<AudioSource>();
  if (gameData) tileLength = gameData->tileWidth;
  targetLayer = 1 << DLCRoomLayer();
}

std::array<int, 4> KeyBoardController::WhatLocation() const {
  return {selectedLocation.x, selectedLocation.y, targetLocation.x, targetLocation.y};
}

bool KeyBoardController::idle() const {
  return (state == State::ObjectSelected || state == State::Stey) && !bufferObject &&
         bufferInput == Direction::None && !animation2;
}

void KeyBoardController::OneBlockMove(Direction dir) {
  if (state == State::ObjectSelected && SelectedObj) {
    currentInput = dir;
    previousState = state;
    state = State::Serch;
  } else if (state == State::Move) {
    bufferInput = dir;  // the next slide, once this one has arrived
  } else {
    Log("no slide while the board is testing or the heroine walks");
  }
}

DlcRoom* KeyBoardController::RoomOf(Transform* piece) const {
  return piece ? piece->gameObject()->GetComponentInChildren<DlcRoom>(true) : nullptr;
}

DLCBlock* KeyBoardController::BlockOf(Transform* piece) const {
  return piece ? piece->gameObject()->GetComponentInChildren<DLCBlock>(true) : nullptr;
}

Vector3 KeyBoardController::CellPoint(Location at) const {
  const Cell* c = gameData ? gameData->cellAt(at.x, at.y) : nullptr;
  return c ? Vector3(c->point.x, c->point.y, 0) : Vector3{};
}

float KeyBoardController::BoardScale() const {
  Transform* sel = SelectedObj.get();
  Transform* root = sel ? sel->parent() : nullptr;
  float s = root ? root->lossyScale().x : 1.0f;
  return s > 0 ? s : 1.0f;
}

bool KeyBoardController::GetEmpty() {
  DLCBlock* b = BlockOf(SelectedObj.get());
  if (!b || !gameData) return false;
  return SlideRule(gameData->occupancy(), b->type, b->length, selectedLocation, currentInput, &targetLocation);
}

void KeyBoardController::FindTileLocation() {
  Transform* sel = SelectedObj.get();
  const Cell* origin = gameData ? gameData->cellAt(0, 0) : nullptr;
  if (!sel || !origin || tileLength <= 0) return;
  Vector3 p = sel->localPosition();
  float column = std::ceil(std::trunc(p.x - origin->point.x) / tileLength);
  float row = std::ceil(std::trunc(origin->point.y - p.y) / tileLength);
  selectedLocation = Location(int(column), int(row));
  Log(std::to_string(selectedLocation.x) + "," + std::to_string(selectedLocation.y));
}

void KeyBoardController::UpdateCellArray() {
  DLCBlock* b = BlockOf(SelectedObj.get());
  if (!b || !gameData) return;
  for (const Location& c : CellsOf(b->type, b->length, selectedLocation))
    if (Cell* cell = gameData->cellAt(c.x, c.y)) cell->block = false;
  for (const Location& c : CellsOf(b->type, b->length, targetLocation))
    if (Cell* cell = gameData->cellAt(c.x, c.y)) cell->block = true;
}

Direction KeyBoardController::ShootRay(Vector2 d) {
  Transform* sel = SelectedObj.get();
  if (!sel) return Direction::None;
  sel->gameObject()->SetLayer(RoomLayer());
  // One cell long from the room's centre: it reaches the neighbouring cell and never the
  // one beyond, so the board tests exactly the cell the rules model tests.
  if (roomSize == 0) roomSize = tileLength * BoardScale();
  Vector3 from = sel->position();
  RaycastHit2D hit = World::Current().physics().Raycast(from.xy(), d, roomSize, targetLayer);
  sel->gameObject()->SetLayer(DLCRoomLayer());
  if (!hit) return Direction::None;
  DlcRoom* room = hit.collider->gameObject()->GetComponent<DlcRoom>();
  if (!room) {
    LogError("체크 룸에 dlcroom 스크립트 없음");
    return Direction::None;
  }
  chakedRoom = room;
  return room->openDirection;
}

Routine KeyBoardController::TouchBlockColorSwap(int a, Ref<Transform> piece) {
  Transform* p = piece.get();
  if (!p || p->childCount() == 0) co_return;
  auto* overlay = p->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>();
  if (!overlay) co_return;
  Ref<SpriteRenderer> ref(overlay);
  // The overlay is a highlight wash: a restored piece goes back to its rest look (no
  // wash); a newly selected one flashes and fades.
  overlay->color = Color(1, 1, 1, a == 1 ? 0.0f : 1.0f);
  if (a == 1) co_return;
  while (ref && ref->color.a > 0) {
    ref->color.a = std::max(0.0f, ref->color.a - spriteAlphaSpeed * Time::deltaTime());
    co_await NextFrame();
  }
}

void KeyBoardController::Punch(Transform* piece) {
  if (!piece) return;
  Tweens& tw = World::Current().tweens();
  if (tw.IsTweening(piece->gameObject())) return;
  tw.PunchScale(piece, piece->localScale() * 0.1f, 0.5f, 10, 1.0f);
}

void KeyBoardController::CloudWobble(bool on) {
  Transform* sel = SelectedObj.get();
  if (!IsCloud(sel) || sel->childCount() < 2) return;
  if (auto* anim = sel->GetChild(1)->gameObject()->GetComponentInChildren<Animator>()) anim->SetBool(cloudflag, on);
}

void KeyBoardController::SelectionChanged(Transform* old) {
  if (old == SelectedObj.get()) return;
  arrowsHidden_ = false;
  if (DLCBlock* b = BlockOf(old)) b->HideArrows();
}

void KeyBoardController::SlideStarts() {
  ++slidesTaken;
  DLCBlock* b = BlockOf(SelectedObj.get());
  if (b && b->arrowsShown()) {
    b->HideArrows();
    arrowsHidden_ = true;
  }
}

void KeyBoardController::Settled() {
  DLCBlock* b = BlockOf(SelectedObj.get());
  if (b && (arrowsHidden_ || b->arrowsShown())) b->ShowArrows();
  arrowsHidden_ = false;
}

void KeyBoardController::TakeOver() {
  Transform* old = SelectedObj.get();
  SelectedObj = bufferObject.get();
  bufferObject = nullptr;
  FindTileLocation();
  if (Transform* sel = SelectedObj.get()) sel->SetLocalPosition(CellPoint(selectedLocation));
  currentRoom = RoomOf(SelectedObj.get());
  state = State::ObjectSelected;
  bufferInput = Direction::None;
  SelectionChanged(old);
  if (game::Manager::Instance()->testInput <= 2)
    if (DLCBlock* b = BlockOf(SelectedObj.get())) b->ShowArrows();
}

bool KeyBoardController::Walk(float s, bool* nobody) {
  DlcRoom* cur = currentRoom.get();
  DlcRoom* other = chakedRoom.get();
  DLCPlayer* heroine = nullptr;
  DlcRoom *from = nullptr, *to = nullptr;
  if (cur && cur->daram) {
    heroine = cur->daram.get(), from = cur, to = other;
  } else if (other && other->daram) {
    heroine = other->daram.get(), from = other, to = cur;
  }
  if (!heroine || !to) {
    *nobody = true;
    return false;
  }
  if (!animation2) {
    heroine->ShowAnimation(from->openDirection);
    animation2 = true;
  }
  Transform* holder = heroine->transform()->parent();
  if (!holder) return true;
  if (holder->parent() != to->transform()) holder->SetParent(to->transform(), true);
  Vector3 p = Vector3::MoveTowards(holder->localPosition(), Vector3{}, s * Time::deltaTime());
  holder->SetLocalPosition(p);
  if (!(p == Vector3{})) return false;
  heroine->ShowAnimation(Direction::None);
  to->daram = heroine;
  from->daram = nullptr;
  animation2 = false;
  ++walksDone;
  return true;
}

Transform* KeyBoardController::TakeSelection(Transform* piece) {
  StopAllCoroutines();
  Transform* old = SelectedObj.get();
  if (piece != old) {
    if (old) StartCoroutine(TouchBlockColorSwap(1, old));
    StartCoroutine(TouchBlockColorSwap(0, piece));
    Punch(piece);
  }
  SelectedObj = piece;
  FindTileLocation();
  piece->SetLocalPosition(CellPoint(selectedLocation));
  currentRoom = RoomOf(piece);
  state = State::ObjectSelected;
  return old;
}

void KeyBoardController::SetSelectedObj(Transform* piece) {
  if (clear || !piece) return;
  if (state == State::Stey || state == State::ObjectSelected) {
    SelectionChanged(TakeSelection(piece));
  } else if (state == State::Move) {
    StopAllCoroutines();
    if (piece != bufferObject.get() && piece != SelectedObj.get()) {
      StartCoroutine(TouchBlockColorSwap(0, piece));
      Punch(piece);
      if (bufferObject) StartCoroutine(TouchBlockColorSwap(1, bufferObject));
      if (SelectedObj) StartCoroutine(TouchBlockColorSwap(1, SelectedObj));
    }
    bufferObject = piece;
  } else {
    Log("오브젝트를 변경할 수 없는 상태입니다.");
  }
}

// ---------------------------------------------------------------- key machine

void KeyBoardController::Update() {
  if (clear) {
    bufferInput = Direction::None;
    currentInput = Direction::None;
  }
  switch (state) {
    case State::Serch: StepSerch(); break;
    case State::ObjectSelected: StepSelected(); break;
    case State::Move: StepMove(); break;
    case State::InteractionSerch: StepInteractionSerch(); break;
    case State::Interaction: StepInteraction(); break;
    case State::Stey: break;
  }
}

void KeyBoardController::StepSerch() {
  previousState = State::Serch;
  bool ok = GetEmpty();
  state = ok ? State::Move : State::ObjectSelected;
  targetPoint = CellPoint(targetLocation);
  if (ok) {
    SlideStarts();
    StepMove();
  }
}

void KeyBoardController::StepSelected() {
  if (bufferObject) {
    CloudWobble(false);
    TakeOver();
    return;
  }
  CloudWobble(false);
  Direction d = KeyDirection(World::Current().input(), false);
  if (d == Direction::None) return;
  currentInput = d;
  previousState = State::ObjectSelected;
  state = State::Serch;
}

void KeyBoardController::StepMove() {
  Transform* sel = SelectedObj.get();
  if (!sel) {
    state = State::Stey;
    return;
  }
  if (audio && !audio->isPlaying()) audio->Play();
  CloudWobble(true);
  Vector3 p = Vector3::MoveTowards(sel->localPosition(), targetPoint, tileSpeed * Time::deltaTime() / BoardScale());
  sel->SetLocalPosition(p);
  if (Vector3::Distance(p, targetPoint) != 0) return;
  Direction held = KeyDirection(World::Current().input(), true);
  if (held != Direction::None && !clear) bufferInput = held;
  previousState = State::Move;
  sel->SetLocalPosition(targetPoint);
  UpdateCellArray();
  FindTileLocation();
  if (bufferInput == Direction::None) {
    if (bufferObject) {
      CloudWobble(false);
      if (currentRoom) {
        state = State::InteractionSerch;
      } else {
        TakeOver();
      }
      return;
    }
    currentInput = bufferInput = Direction::None;
  }
  state = State::InteractionSerch;
  StepInteractionSerch();
}

bool KeyBoardController::InteractionTest() {
  DlcRoom* room = currentRoom.get();
  if (!room || !IsReal(room->openDirection)) return false;
  if (ShootRay(Unit(room->openDirection)) != puzzle::opposite(room->openDirection)) return false;
  Log("이동가능");
  return true;
}

void KeyBoardController::StepInteractionSerch() {
  if (InteractionTest()) {
    state = State::Interaction;
    return;
  }
  if (bufferInput != Direction::None) {
    currentInput = bufferInput;
    bufferInput = Direction::None;
    state = State::Serch;
  } else if (bufferObject) {
    CloudWobble(false);
    TakeOver();
  } else {
    state = State::ObjectSelected;
    Settled();
  }
}

void KeyBoardController::StepInteraction() {
  bufferInput = currentInput = Direction::None;
  bool nobody = false;
  bool ended = Walk(2, &nobody);
  if (nobody) {
    if (bufferObject) {
      CloudWobble(false);
      TakeOver();
    } else {
      state = State::ObjectSelected;
      Log("둘다 빈방임");
    }
    return;
  }
  if (ended) {
    state = State::ObjectSelected;
    Settled();
  }
}

// ---------------------------------------------------------------- drag machine

void MouseController::Start() {
  KeyBoardController::Start();
  if (gameData) gameCamera = gameData->cam.get();
  minSwipeDistance = float(std::max(Screen::width(), Screen::height())) / 2000.0f;
  cloudflag = "isMoving";
}

Vector3 MouseController::PointerWorld() const {
  Vector2 screen = World::Current().input().mousePosition();
  return gameCamera ? gameCamera->ScreenToWorldPoint(screen) : ScreenToWorld(screen);
}

void MouseController::SetSelectedObj(Transform* piece) {
  if (clear || !piece) return;
  if (state == State::Stey || state == State::ObjectSelected) {
    TakeSelection(piece);
    initTouchPos = PointerWorld();
  } else if (state == State::Move) {
    // The drag controller never takes over a queued piece: a press during a slide only
    // plays the effects.
    StopAllCoroutines();
    if (piece != bufferObject.get()) {
      StartCoroutine(TouchBlockColorSwap(0, piece));
      Punch(piece);
      if (SelectedObj) StartCoroutine(TouchBlockColorSwap(1, SelectedObj));
    }
    bufferObject = piece;
  }
}

void MouseController::Update() {
  switch (state) {
    case State::ObjectSelected: StepSelected(); break;
    case State::Serch: StepSerch(); break;
    case State::Move: MoveTileWithMouse(); break;
    case State::Interaction: StepInteraction(); break;
    case State::InteractionSerch: StepInteractionSerch(); break;
    case State::Stey: break;
  }
}

void MouseController::StepSelected() {
  CloudWobble(false);
  if (!World::Current().input().GetMouseButton()) {
    State p = previousState;
    previousState = State::ObjectSelected;
    if (p == State::InteractionSerch) {
      state = State::Stey;
      return;
    }
    state = State::InteractionSerch;
    StepInteractionSerch();
    return;
  }
  currentPoint = PointerWorld();
  float step = previousState == State::Move ? minSwipeDistance * 0.25f : minSwipeDistance;
  if (!CheckSwipe(step)) return;
  if (std::fabs(dir.x) > std::fabs(dir.y))
    currentInput = dir.x > 0 ? Direction::Right : Direction::Left;
  else
    currentInput = dir.y > 0 ? Direction::Up : Direction::Down;
  previousState = State::ObjectSelected;
  state = State::Serch;
  StepSerch();
}

void MouseController::StepSerch() {
  bool ok = GetEmpty();
  state = ok ? State::Move : State::ObjectSelected;
  targetPoint = CellPoint(targetLocation);
  previousState = state;
  if (ok) {
    SlideStarts();
    MoveTileWithMouse();
  }
}

void MouseController::StepInteraction() {
  bool nobody = false;
  bool ended = Walk(3, &nobody);
  if (nobody) Log("둘다 빈방임");
  if (nobody || ended) {
    previousState = State::Interaction;
    state = State::Stey;
  }
}

void MouseController::StepInteractionSerch() {
  state = InteractionTest() ? State::Interaction : State::ObjectSelected;
  previousState = State::InteractionSerch;
}

bool MouseController::CheckSwipe(float distance) {
  Vector2 delta = (currentPoint - initTouchPos).xy();
  float len = delta.Length();
  if (len > 0) dir = delta / len;
  return len >= distance;
}

void MouseController::MoveTileWithMouse() {
  Transform* sel = SelectedObj.get();
  if (!sel) {
    state = State::Stey;
    return;
  }
  if (audio && !audio->isPlaying()) audio->Play();
  CloudWobble(true);
  Vector3 p = sel->localPosition();
  Vector3 from = CellPoint(selectedLocation), to = CellPoint(targetLocation);
  Vector3 aim = p;
  if (currentInput == Direction::Left || currentInput == Direction::Right)
    aim.x = std::clamp(p.x + dir.x * 30, std::min(from.x, to.x), std::max(from.x, to.x));
  else
    aim.y = std::clamp(p.y + dir.y * 30, std::min(from.y, to.y), std::max(from.y, to.y));
  p = Vector3::MoveTowards(p, aim, tileSpeed * Time::deltaTime() / BoardScale());
  sel->SetLocalPosition(p);
  if (Vector3::Distance(p, targetPoint) > tileLength * 0.1f) return;
  sel->SetLocalPosition(targetPoint);
  UpdateCellArray();
  FindTileLocation();
  initTouchPos = PointerWorld();
  previousState = State::Move;
  state = State::ObjectSelected;
}

}  // namespace tisa::blockslide
