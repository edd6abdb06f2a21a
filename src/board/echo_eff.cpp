#include "board/echo_eff.h"

#include <algorithm>

#include "board/move_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tisa::board {
using namespace engine;

void EchoEff::Start() { moveSystem = gameObject()->GetComponent<MoveSystem>(); }

void EchoEff::LateUpdate() {
  if (timeBtwSpawns > 0) {
    timeBtwSpawns -= Time::deltaTime();
    return;
  }
  timeBtwSpawns = startTimeBtwSpawns;
  if (!echo) return;
  World& world = World::Current();
  GameObject* copy = world.Instantiate(echo, nullptr);
  copy->transform()->SetPosition(transform()->position());
  copy->transform()->SetLocalEulerAngles({});
  world.Destroy(copy, 8.0f);
  if (MoveSystem* moves = moveSystem.get()) {
    std::erase_if(moves->echoPool, [](const Ref<GameObject>& o) { return !o; });
    moves->echoPool.push_back(copy);
  }
}

}  // namespace tisa::board
