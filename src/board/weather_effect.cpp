#include "board/weather_effect.h"

#include <cmath>

#include "board/board_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace tisa::board {
using namespace engine;

void WeatherEffect::Start() {
  // The effect is placed by its creator; its flakes fall over the whole screen around it.
  for (int i = 0; i < count; ++i) {
    GameObject* f = World::Current().CreateObject("flake", transform());
    f->transform()->SetPosition({Random::Range(-9.6f, 9.6f), Random::Range(-5.4f, 5.4f), transform()->position().z});
    f->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* r = f->AddComponent<SpriteRenderer>();
    r->SetSprite(picture);
    r->sortingOrder = layer::kWeather;
    r->color.a = Random::Range(0.5f, 0.9f);
    flakes_.push_back(f);
  }
}

void WeatherEffect::Update() {
  const float dt = Time::deltaTime();
  const float t = float(Time::time());
  int i = 0;
  for (auto& ref : flakes_) {
    GameObject* f = ref.get();
    ++i;
    if (!f) continue;
    Vector3 p = f->transform()->position();
    p.y -= fallSpeed * dt * (0.7f + 0.06f * float(i % 10));
    p.x += drift * dt * std::sin(t * 1.3f + float(i));
    if (p.y < -5.8f) p = {Random::Range(-9.6f, 9.6f), 5.8f, p.z};
    f->transform()->SetPosition(p);
  }
}

}  // namespace tisa::board
