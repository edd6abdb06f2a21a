#include "menus/loading.h"

#include <pugixml.hpp>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "menus/lobby_rules.h"

namespace tisa::menus {
using namespace engine;
namespace scene = game::scene;

std::string LoadingController::PrevScen;

void LoadingController::Start() {
  if (!animator) animator = gameObject()->GetComponent<Animator>();
  loadType = SceneName.compare(scene::MainMenu);
  if (animator) animator->speed = animSpeed;
  if (loadType == 0) {
    if (PrevScen != scene::DLCSelectChapter) {
      transform()->SetPosition({0, 9.51f, 0});
      speed = 10;
      if (target) target->SetPosition({0, -7.06f, 0});
      GameObject* anim = gameObject()->world().Find("Anim");
      Animator* other = anim ? anim->GetComponent<Animator>() : nullptr;
      if (animator && other && other->controller()) {
        auto controller = AnimatorController::Load(other->controller()->path);
        animator->SetController(controller);
      }
    }
    load_ = gameObject()->world().LoadSceneAsync(SceneName);
  }
  PrevScen = SceneName;
  Vector3 p = transform()->position();
  Vector3 t = target ? target->position() : Vector3{};
  Log("loading: figure at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "), target (" + std::to_string(t.x) +
      ", " + std::to_string(t.y) + "), animation " + (animator && animator->controller() ? animator->controller()->path : "none"));
}

void LoadingController::Update() {
  Vector3 p = transform()->position();
  Vector3 t = target ? target->position() : p;
  // Arrived when x and y meet (the target's depth does not count).
  if (loadType != 0 && !loading_ && p.x == t.x && p.y == t.y) {
    loading_ = true;
    gameObject()->world().LoadScene(SceneName);
  }
  Vector3 next = Vector3::MoveTowards({p.x, p.y, 0}, {t.x, t.y, 0}, speed * Time::deltaTime());
  transform()->SetPosition({next.x, next.y, 0});
  float dt = Time::deltaTime();
  vector3 = {LoadingChannel(vector3.x, dt), LoadingChannel(vector3.y, dt), LoadingChannel(vector3.z, dt)};
  if (Camera* cam = Camera::main())
    cam->backgroundColor = Color{Clamp01(vector3.x), Clamp01(vector3.y), Clamp01(vector3.z), 1};
}

void LoadingText::Awake() {
  auto file = LoadTextResource("XML/tooltip");
  if (!file) {
    Log("can not read tooltip");
    return;
  }
  tooltip = *file;
  pugi::xml_document doc;
  if (!doc.load_string(tooltip.c_str())) {
    Log("can not read tooltip");
    return;
  }
  std::vector<pugi::xml_node> tips;
  for (pugi::xpath_node n : doc.select_nodes("//tip")) tips.push_back(n.node());
  if (tips.empty()) {
    Log("can not read tooltip");
    return;
  }
  const pugi::xml_node& tip = tips[size_t(Random::Range(0, int(tips.size())))];
  const std::string& lang = game::Manager::Instance()->lang;
  for (pugi::xml_node t : tip.children("text")) {
    if (lang == t.attribute("lang").value()) {
      if (text) text->SetText(t.child_value());
      return;
    }
  }
  LogError("언어 데이터를 읽을 수 없습니다. ");
}

}  // namespace tisa::menus
