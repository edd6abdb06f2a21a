#include "harness/random_play.h"

#include <iterator>

#include "engine/core/world.h"
#include "game/stage_code.h"
#include "game/stage_map.h"

namespace tisa::testing {
namespace {
const engine::Key kKeys[] = {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN, SDLK_LEFT, SDLK_RIGHT, SDLK_UP,
                             SDLK_DOWN,   SDLK_TAB,   SDLK_a,      SDLK_z,    SDLK_1,     SDLK_BACKSPACE};
// Desktop shapes, a wide one, a phone held upright, and a tiny window.
const std::pair<int, int> kSizes[] = {{1920, 1080}, {1280, 720}, {800, 600}, {2560, 1080},
                                      {720, 1280},  {1024, 768}, {320, 180}};
}  // namespace

std::vector<std::string> PlayableStageCodes() {
  std::vector<std::string> codes;
  for (char kind : {'C', 'B', 'D'})
    for (int chapter = 1; chapter <= 9; ++chapter)
      for (int stage = 0; stage <= 9; ++stage) {
        std::string text = std::string(1, kind) + std::to_string(chapter) + "S" + std::to_string(stage);
        auto code = game::ParseStageCode(text);
        if (code && game::IsPlayableStage(*code) && game::FormatStageCode(*code) == text) codes.push_back(text);
      }
  return codes;
}

std::pair<int, int> RandomPlay::RandomWindowSize(std::mt19937& rng) {
  return kSizes[std::uniform_int_distribution<size_t>(0, std::size(kSizes) - 1)(rng)];
}

engine::Vector2 RandomPlay::RandomPoint() {
  std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
  return {x(rng_), y(rng_)};
}

void RandomPlay::Step(int frames) {
  for (int i = 0; i < frames && !quit_; ++i) quit_ = !app_.RunFrame();
}

void RandomPlay::Click() {
  engine::Input& in = app_.world().input();
  engine::Vector2 p = RandomPoint();
  in.PointerMove(-1, p);
  in.PointerDown(-1, p);
  Step(std::uniform_int_distribution<int>(0, 2)(rng_));
  in.PointerUp(-1, p);
  inputs_ += 3;
  Step(1);
}

void RandomPlay::Drag() {
  engine::Input& in = app_.world().input();
  engine::Vector2 p = RandomPoint(), q = RandomPoint();
  int steps = std::uniform_int_distribution<int>(2, 10)(rng_);
  in.PointerMove(-1, p);
  in.PointerDown(-1, p);
  Step(1);
  for (int i = 1; i <= steps; ++i) {
    in.PointerMove(-1, p + (q - p) * (float(i) / float(steps)));
    Step(1);
  }
  in.PointerUp(-1, q);
  inputs_ += 3 + steps;
  Step(1);
}

void RandomPlay::PressKey() {
  engine::Input& in = app_.world().input();
  engine::Key key = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng_)];
  in.KeyDown(key);
  Step(std::uniform_int_distribution<int>(1, 3)(rng_));
  in.KeyUp(key);
  inputs_ += 2;
  Step(1);
}

void RandomPlay::Turn() {
  if (quit_) return;
  int kind = std::uniform_int_distribution<int>(0, 20)(rng_);
  if (kind <= 7) {
    Click();
  } else if (kind <= 11) {
    Drag();
  } else if (kind <= 15) {
    PressKey();
  } else if (kind <= 17) {
    app_.world().input().Scroll(std::uniform_real_distribution<float>(-3, 3)(rng_));
    inputs_ += 1;
    Step(1);
  } else if (kind == 18) {  // the player drags the window's border
    auto [w, h] = RandomWindowSize(rng_);
    app_.ResizeWindow(w, h);
    ++resizes_;
    Step(1);
  } else {  // waiting: animations, loading screens, stories play on
    Step(std::uniform_int_distribution<int>(10, 90)(rng_));
  }
}

}  // namespace tisa::testing
