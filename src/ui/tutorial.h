#pragma once
// The two lessons. On C1S1 a hint hangs on the heroine's room until that room slides; on
// C2S1 a hint hangs on the room with the little wall until the wall turns (a double press).
// The board builder places a copy of the hint template (IngameData.tutorialObj /
// tutorialObj2); TutorialController is its behaviour. TutorialObject is a step of a chain of
// lesson panels on the interface.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/scene/prefab.h"

namespace tisa::ui {

enum class TutorialType { c1s1 = 0, c2s1 = 1 };

// What a lesson needs to know of the board without knowing its parts: the object of the
// scene's little wall and the doorway it now shuts (LittleWall.myDirection, as the Direction
// number), or -1 without one.
struct LessonBoard {
  std::function<engine::GameObject*()> littleWall;
  std::function<int()> littleWallDirection;
};

class TutorialController : public engine::Component {
 public:
  TutorialController();

  TutorialType type = TutorialType::c1s1;
  bool destroyFlag = false;
  engine::Vector3 origin;
  engine::Ref<engine::GameObject> littleWall;
  bool init = false;
  int buffer = -1;  // the little wall's direction when the hint started (c2s1)

  LessonBoard lessonBoard;
  engine::Vector3 hintScale{20, 20, 1};  // local scale once it hangs on its room

  void Init();
  void Start() override;
  void Update() override;
};

class TutorialObject : public engine::Component {
 public:
  engine::Ref<engine::GameObject> nextAnimation;
  bool check = false;

  void Close();
  void Off();
  void Off2();

 private:
  engine::Routine OffAfterASecond();
};

// The hint templates the board builder copies: the sliding hand on the heroine's room
// (c1s1) and the double-press hand on the little wall's room (c2s1), each with its
// controller. `size` is the hand's drawn size in its room's units before the controller's
// scale; it draws in front of the room's pieces and arrows.
engine::Prefab<TutorialController> LessonHintTemplate(TutorialType type, LessonBoard board,
                                                      engine::Vector3 hintScale = {20, 20, 1}, float size = 9);

}  // namespace tisa::ui
