#include "board/room_touch_move.h"

#include <cmath>

#include "board/cloud.h"
#include "board/room_info.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tisa::board {
using namespace engine;

void RoomTouchMove::RoomAction(RoomInfo* room) {
  // One wobble at a time: a press during a wobble keeps the running one.
  if (running_ && World::Current().IsRoutineRunning(running_)) return;
  target = room;
  running_ = StartCoroutine(Move());
}

Routine RoomTouchMove::Move() {
  Ref<RoomInfo> room = target;
  if (!room) co_return;
  if (!room->isLinked) {
    Transform* tr = room->transform();
    Vector3 scale = tr->localScale(), rotation = tr->localEulerAngles();
    const float s = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    float u = 0;
    const bool cloudRoom = room->CompareTag("Cloud");
    if (cloudRoom && room->cloud) room->cloud->Wave(true);
    while (rotate && room) {
      room->transform()->Rotate({0, 0, std::cos(2 * kPi * u) * s});
      u += 0.03f;
      co_await WaitSeconds(1.0f / 60.0f);
    }
    if (room) {
      room->transform()->SetLocalEulerAngles(rotation);
      room->transform()->SetLocalScale(scale);
      if (cloudRoom && room->cloud) room->cloud->Wave(false);
    }
  } else {
    Ref<RoomInfo> partner = room->Partner();
    Vector3 p0 = room->transform()->position(), r0 = room->transform()->localEulerAngles();
    Vector3 p1 = partner ? partner->transform()->position() : p0;
    Vector3 r1 = partner ? partner->transform()->localEulerAngles() : r0;
    Vector3 pivot{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2, p0.z};
    float w = 0;
    bool first = true;
    while (rotate && room) {
      if (!first) w += pingPongTime * Time::deltaTime();
      first = false;
      if (w > pingPongRadius) {
        w = -pingPongRadius;
        t = -t;
      }
      room->transform()->RotateAroundZ(pivot, t * Time::deltaTime());
      if (partner) partner->transform()->RotateAroundZ(pivot, t * Time::deltaTime());
      co_await NextFrame();
    }
    if (room) {
      room->transform()->SetPosition(p0);
      room->transform()->SetLocalEulerAngles(r0);
    }
    if (partner) {
      partner->transform()->SetPosition(p1);
      partner->transform()->SetLocalEulerAngles(r1);
    }
  }
  target = nullptr;
}

}  // namespace tisa::board
