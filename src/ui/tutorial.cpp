#include "ui/tutorial.h"

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace tisa::ui {

TutorialController::TutorialController() { RegisterMethod("Init", [this] { Init(); }); }

void TutorialController::Start() {
  engine::World& world = gameObject()->world();
  littleWall = lessonBoard.littleWall ? lessonBoard.littleWall() : nullptr;
  if (type == TutorialType::c2s1) {
    buffer = lessonBoard.littleWallDirection ? lessonBoard.littleWallDirection() : -1;
    if (littleWall && littleWall->transform()->parent())
      transform()->SetParent(littleWall->transform()->parent(), false);
    else
      engine::Log("tutorial: the board has no little wall");
    transform()->SetLocalPosition({0, 0, 0});
    init = true;
  } else {
    engine::GameObject* player = world.FindWithTag("Player");
    if (player && player->transform()->parent())
      transform()->SetParent(player->transform()->parent(), false);
    else
      engine::Log("tutorial: the board has no heroine");
    transform()->SetLocalPosition({0, 0, 0});
    Invoke("Init", 0.5f);
  }
  transform()->SetLocalScale(hintScale);
}

void TutorialController::Init() {
  origin = transform()->position();
  init = true;
}

void TutorialController::Update() {
  if (!init) return;
  if (destroyFlag) {
    engine::Log("tutorial: lesson done, the hint goes");
    gameObject()->world().DestroyImmediate(gameObject());
    return;
  }
  if (type == TutorialType::c1s1) {
    engine::Vector3 now = transform()->position();
    if (now.x != origin.x || now.y != origin.y || now.z != origin.z) destroyFlag = true;
  } else {
    int direction = lessonBoard.littleWallDirection ? lessonBoard.littleWallDirection() : -1;
    if (direction != buffer) destroyFlag = true;
  }
}

void TutorialObject::Close() {
  gameObject()->SetActive(false);
  if (nextAnimation) nextAnimation->SetActive(true);
}

void TutorialObject::Off() { StartCoroutine(OffAfterASecond()); }

engine::Routine TutorialObject::OffAfterASecond() {
  co_await engine::WaitSeconds(1.0f);
  gameObject()->SetActive(false);
  if (nextAnimation) nextAnimation->SetActive(true);
}

void TutorialObject::Off2() {
  if (check) {
    if (nextAnimation) nextAnimation->SetActive(true);
    return;
  }
  gameObject()->SetActive(false);
  if (!nextAnimation) return;
  nextAnimation->SetActive(true);
  if (auto* next = nextAnimation->GetComponent<TutorialObject>(); next && next->nextAnimation)
    next->nextAnimation->SetActive(false);
}

engine::Prefab<TutorialController> LessonHintTemplate(TutorialType type, LessonBoard board, engine::Vector3 hintScale,
                                                      float size) {
  const bool slide = type == TutorialType::c1s1;
  std::string name = slide ? "TutorialSlide" : "TutorialDouble";
  return engine::Prefab<TutorialController>(name, [=](engine::Parent parent) {
    engine::GameObject* root = engine::MakeObject(parent, name);
    auto* controller = root->AddComponent<TutorialController>();
    controller->type = type;
    controller->lessonBoard = board;
    controller->hintScale = hintScale;
    // The hand, in front of the room's pieces; the picture is drawn at `size` units.
    engine::SpriteRenderer* hand =
        engine::MakeSprite(root, "Hand", {0, 0, 0}, slide ? "Image/ui/tutorial/slide_0" : "Image/ui/tutorial/double_0", 12);
    hand->size = {size, size};
    hand->gameObject()->AddComponent<engine::Animator>()->SetController(slide ? "Anim/ui/tutorial_slide"
                                                                              : "Anim/ui/tutorial_double");
    return controller;
  });
}

}  // namespace tisa::ui
