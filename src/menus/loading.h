#pragma once
// The loading screens: a figure travels to a target while the background fades from black
// to white, and one tip in the player's language is shown. The screen leading back to the
// main menu drops the figure from the top and changes scene when the background load ends.

#include <memory>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace tisa::menus {

class LoadingController : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> target;
  std::string SceneName;
  float speed = 2;
  int loadType = 1;
  static std::string PrevScen;
  float animSpeed = 1;
  engine::Vector3 vector3{0, 0, 0};

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<engine::SceneLoad> load_;
  bool loading_ = false;
};

class LoadingText : public engine::Component {
 public:
  std::string tooltip;  // the tip file's text
  engine::Ref<engine::Text> text;
  void Awake() override;
};

}  // namespace tisa::menus
