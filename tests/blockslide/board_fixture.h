#pragma once
// The block-slide scene opened headless on a test stage, with helpers that play it as a
// player would: presses and keys, drags, and waiting for the board to settle.
#include <optional>
#include <string>

#include "blockslide/board_probe.h"
#include "blockslide/dlc_block.h"
#include "blockslide/dlc_map_builder.h"
#include "blockslide/keyboard_controller.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "harness/harness.h"
#include "puzzle/block_stage_reader.h"
#include "engine/core/resources.h"

namespace tisa::blockslide::test {

inline std::optional<std::string> TestStage(const std::string& code) {
  return engine::ReadWholeFile(std::string(BLOCKSLIDE_TEST_DATA) + "/" + code + ".xml");
}

inline engine::Key KeyOf(Direction d) {
  switch (d) {
    case Direction::Left: return SDLK_a;
    case Direction::Right: return SDLK_d;
    case Direction::Up: return SDLK_w;
    default: return SDLK_s;
  }
}

class Board {
 public:
  // Opens `code` from the test data with control scheme `scheme` (1, 2 or 3).
  // `shipped`: the game's own stage files instead of the test data.
  explicit Board(const std::string& code, int scheme = 2, int width = 0, int height = 0, bool shipped = false)
      : h_(Options(width, height)) {
    DLCMapBuilder::SetStageSource(shipped ? DLCMapBuilder::StageSource() : DLCMapBuilder::StageSource(TestStage));
    game::Manager* m = game::Manager::Instance();
    m->LoadGame(code);  // resets the stage's counters; the scene below replaces its choice
    m->testInput = scheme;
    h_.LoadScene(game::scene::DLCScene);
    h_.RunUntil([&] { return builder() && (builder()->built() || !builder()->error().empty()) && ctl(); }, 120);
    h_.Step(2);
  }
  ~Board() { DLCMapBuilder::SetStageSource(nullptr); }

  static testing::HarnessOptions Options(int width, int height) {
    testing::HarnessOptions o;
    o.scene = "02.MainMenu";
    o.width = width;
    o.height = height;
    return o;
  }
  testing::Harness& h() { return h_; }
  engine::World& world() { return h_.world(); }
  DLCMapBuilder* builder() { return world().FindObjectOfType<DLCMapBuilder>(); }
  KeyBoardController* ctl() { return world().FindObjectOfType<KeyBoardController>(); }
  BoardView view() { return DescribeBoard(world()); }
  DLCBlock* pieceAt(int cell) { return PieceAt(view(), cell); }

  engine::Vector2 ScreenOf(DLCBlock* b) { return engine::WorldToScreen(b->transform()->position()); }

  void Press(engine::Vector2 p) {
    world().input().PointerMove(-1, p);
    world().input().PointerDown(-1, p);
    h_.Step(1);
  }
  void Release(engine::Vector2 p) {
    world().input().PointerUp(-1, p);
    h_.Step(1);
  }
  void Click(DLCBlock* b) {
    engine::Vector2 p = ScreenOf(b);
    Press(p);
    Release(p);
  }
  void Key(Direction d) {
    world().input().KeyDown(KeyOf(d));
    h_.Step(1);
    world().input().KeyUp(KeyOf(d));
  }
  // Until nothing slides, walks or waits; through a clear, until the manager has it.
  bool Settle(int maxFrames = 900) {
    return h_.RunUntil(
        [&] {
          KeyBoardController* c = ctl();
          if (!c) return true;
          if (c->clear) return !game::Manager::Instance()->nextStage.empty();
          return c->idle();
        },
        maxFrames);
  }
  // A press on the piece at `cell`, then the key; true when the slide was taken.
  bool SlideByKey(int cell, Direction d) {
    DLCBlock* b = pieceAt(cell);
    if (!b) return false;
    engine::Ref<KeyBoardController> c = ctl();
    int before = c->slidesTaken;
    Click(b);
    Key(d);
    h_.Step(1);
    Settle();
    // A slide that clears a ninth stage opens its closing story: the board is gone then.
    return !c || c->slidesTaken != before;
  }
  // Press, drag one step (1.2 world units), hold until it lands, release.
  bool SlideByDrag(int cell, Direction d) {
    DLCBlock* b = pieceAt(cell);
    if (!b) return false;
    engine::Ref<KeyBoardController> c = ctl();
    int before = c->slidesTaken;
    engine::Vector2 p = ScreenOf(b);
    Press(p);
    engine::Vector2 step{d == Direction::Left ? -1.f : d == Direction::Right ? 1.f : 0.f,
                         d == Direction::Up ? 1.f : d == Direction::Down ? -1.f : 0.f};
    float pixels = 1.2f / engine::Camera::main()->unitsPerPixel();
    for (int i = 1; i <= 4; ++i) {
      world().input().PointerMove(-1, p + step * (pixels * float(i) / 4));
      h_.Step(1);
    }
    h_.RunUntil([&] { return !c || c->state != KeyBoardController::State::Move; }, 300);
    Release(p + step * pixels);
    h_.RunUntil([&] { return !c || c->state == KeyBoardController::State::Stey || c->clear; }, 600);
    Settle();
    // A slide that clears a ninth stage opens its closing story: the board is gone then.
    return !c || c->slidesTaken != before;
  }

 private:
  testing::Harness h_;
};

}  // namespace tisa::blockslide::test
