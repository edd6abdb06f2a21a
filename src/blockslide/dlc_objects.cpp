#include "blockslide/dlc_objects.h"

#include "blockslide/keyboard_controller.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/manager.h"

namespace tisa::blockslide {
using namespace engine;

void DLCObject::Awake() {
  animator = gameObject()->GetComponent<Animator>();
  renderer = gameObject()->GetComponent<SpriteRenderer>();
}

void DLCObject::FlipOff() {
  if (!renderer) return;
  renderer->flipX = false;
  renderer->flipY = false;
}

void DLCObject::ShowAnimation(Direction direction) {
  SpriteRenderer* r = renderer.get();
  Animator* a = animator.get();
  switch (direction) {
    case Direction::Left:
      if (r) r->flipX = false;
      if (a) a->SetTrigger("SideMove");
      Log("walk Left");
      break;
    case Direction::Right:
      if (r) r->flipX = true;
      if (a) a->SetTrigger("SideMove");
      Log("walk Right");
      break;
    case Direction::Up:
      if (r) r->flipY = true;
      if (a) a->SetTrigger("FrontMove");
      Log("walk Up");
      break;
    case Direction::Down:
      if (r) r->flipY = false;
      if (a) a->SetTrigger("FrontMove");
      Log("walk Down");
      break;
    case Direction::None:
      FlipOff();
      if (a) a->SetTrigger("MoveEnd");
      break;
  }
}

DLCPlayer::DLCPlayer() {
  RegisterMethod("SetGoal", [this] { SetGoal(); });
  RegisterMethod("GameClear", [this] { GameClear(); });
  RegisterMethod("PlaySound", [this] { PlaySound(); });
  RegisterMethod("SetScale", [this] { SetScale(); });
}

void DLCPlayer::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("Finish") || goalTouched_) return;
  goalTouched_ = true;
  if (auto* c = World::Current().FindObjectOfType<KeyBoardController>()) c->clear = true;
  Log("골 닿음");
  Invoke("SetGoal", 0.5f);
}

void DLCPlayer::SetScale() { transform()->SetLocalScale({0.3f, 0.3f, 0.3f}); }

void DLCPlayer::SetGoal() {
  transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
  if (animator) animator->SetTrigger("GoalIn");
}

void DLCPlayer::GameClear() {
  if (animator) animator->speed = 0;
  game::Manager::Instance()->ClearGame();
}

void DLCPlayer::PlaySound(const std::string&) {
  if (audioSource) audioSource->Play();
}

void DLCSakura::Start() {
  const std::string& stage = game::Manager::Instance()->currentStage;
  std::string chapter = stage.substr(0, 2);
  if (chapter == "D1" || chapter == "D3") gameObject()->SetActive(false);
}

}  // namespace tisa::blockslide
