#include "app/block_play.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/application.h"
#include "app/command_line.h"
#include "blockslide/board_probe.h"
#include "blockslide/dlc_block.h"
#include "blockslide/dlc_map_builder.h"
#include "blockslide/keyboard_controller.h"
#include "engine/core/transform.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/manager.h"
#include "game/scene_names.h"

namespace tisa::app {
using namespace engine;
using blockslide::KeyBoardController;
using puzzle::Direction;

std::optional<std::vector<BlockToken>> ParseBlockTokens(const std::string& moves, std::string* error) {
  std::vector<BlockToken> out;
  std::istringstream in(moves);
  std::string t;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<std::vector<BlockToken>>();
  };
  while (in >> t) {
    size_t digits = 0;
    while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
    if (digits == 0 || digits > 4 || t.size() != digits + 1) return fail("bad move token \"" + t + "\": a cell number and L, R, U or D");
    BlockToken b;
    b.text = t;
    b.cell = std::stoi(t.substr(0, digits));
    switch (t.back()) {
      case 'L': b.dir = Direction::Left; break;
      case 'R': b.dir = Direction::Right; break;
      case 'U': b.dir = Direction::Up; break;
      case 'D': b.dir = Direction::Down; break;
      case 'T': return fail("bad move token \"" + t + "\": the block-slide board has no double press (T)");
      default: return fail("bad move token \"" + t + "\": a cell number and L, R, U or D");
    }
    out.push_back(b);
  }
  return out;
}

namespace {

std::string Json(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o + "\"";
}

std::string TraceLine(const BlockToken& t, bool accepted, const std::string& why, int count, bool cleared,
                      const blockslide::BoardView& v) {
  std::string s = "{\"token\": " + Json(t.text) + ", \"accepted\": " + (accepted ? "true" : "false");
  if (!why.empty()) s += ", \"why\": " + Json(why);
  s += ", \"count\": " + std::to_string(count) + ", \"outcome\": \"" + (cleared ? "cleared" : "continues") + "\"";
  s += ", \"pieces\": [";
  for (size_t i = 0; i < v.pieces.size(); ++i) {
    if (i) s += ", ";
    s += "{\"cell\": " + std::to_string(v.pieces[i].anchor) + ", \"kind\": " + Json(blockslide::KindName(v.pieces[i].shape)) + "}";
  }
  s += "], \"heroine\": " + std::to_string(v.heroineCell) + "}";
  return s;
}

// A press on the piece, a drag of 1.2 world units its way, held until it lands, released.
void DragOnce(Application& app, blockslide::DLCBlock* block, Direction d) {
  World& world = app.world();
  Input& in = world.input();
  KeyBoardController* c = world.FindObjectOfType<KeyBoardController>();
  Vector2 p = WorldToScreen(block->transform()->position());
  Vector2 unit{d == Direction::Left ? -1.f : d == Direction::Right ? 1.f : 0.f,
               d == Direction::Up ? 1.f : d == Direction::Down ? -1.f : 0.f};
  Camera* cam = Camera::main();
  float pixels = 1.2f / (cam ? cam->unitsPerPixel() : 1.0f);
  in.PointerMove(-1, p);
  in.PointerDown(-1, p);
  app.RunFrame();
  for (int i = 1; i <= 4; ++i) {
    in.PointerMove(-1, p + unit * (pixels * float(i) / 4));
    app.RunFrame();
  }
  for (int i = 0; i < 600 && c && c->state == KeyBoardController::State::Move; ++i) app.RunFrame();
  in.PointerUp(-1, p + unit * pixels);
  app.RunFrame();
  for (int i = 0; i < 900 && c && c->state != KeyBoardController::State::Stey && !c->clear; ++i) app.RunFrame();
}

}  // namespace

int RunBlockMoves(Application& app, const AppOptions& options) {
  std::string error;
  auto tokens = ParseBlockTokens(options.moves, &error);
  if (!tokens) {
    std::fprintf(stderr, "tisa: %s\n", error.c_str());
    return 2;
  }
  World& world = app.world();
  game::Manager* manager = game::Manager::Instance();
  // Click-and-click unless --control says otherwise: a press selects, the arrow's entry
  // slides. With the drag scheme (3) each token is a press and a drag on the piece.
  manager->testInput = options.control > 0 ? options.control : 2;
  const bool drag = manager->testInput == 3;
  world.LoadScene(game::scene::DLCScene);  // straight to the board, past any opening story
  auto step = [&] { app.RunFrame(); };
  auto builder = [&] { return world.FindObjectOfType<blockslide::DLCMapBuilder>(); };
  auto controller = [&] { return world.FindObjectOfType<KeyBoardController>(); };
  for (int i = 0; i < 600; ++i) {
    step();
    auto* b = builder();
    if (b && !b->error().empty()) {
      std::fprintf(stderr, "tisa: %s\n", b->error().c_str());
      return 1;
    }
    if (b && b->built() && controller() && controller()->tileLength > 0) break;
  }
  if (!builder() || !builder()->built() || !controller()) {
    std::fprintf(stderr, "tisa: the block-slide board did not open\n");
    return 1;
  }
  blockslide::BoardView first = blockslide::DescribeBoard(world);
  for (const BlockToken& t : *tokens)
    if (t.cell >= first.columns * first.rows) {
      std::fprintf(stderr, "tisa: move token \"%s\": cell %d is off the %d x %d board\n", t.text.c_str(), t.cell,
                   first.columns, first.rows);
      return 2;
    }
  std::ofstream trace;
  if (!options.trace.empty()) trace.open(options.trace);
  int count = 0;
  bool cleared = false;
  auto settle = [&] {
    for (int i = 0; i < 1200; ++i) {
      KeyBoardController* c = controller();
      if (!c || (c->idle() && !c->clear) || (c->clear && !manager->nextStage.empty())) return;
      step();
    }
  };
  for (const BlockToken& t : *tokens) {
    bool accepted = false;
    std::string why;
    KeyBoardController* c = controller();
    if (cleared || !c) {
      why = "the stage is already cleared";
    } else {
      blockslide::BoardView v = blockslide::DescribeBoard(world);
      blockslide::DLCBlock* block = blockslide::PieceAt(v, t.cell);
      if (!block) {
        why = "no piece is anchored at cell " + std::to_string(t.cell);
      } else if (block->locked) {
        why = "the piece at cell " + std::to_string(t.cell) + " is fixed";
      } else {
        int before = c->slidesTaken;
        if (drag) {
          DragOnce(app, block, t.dir);
        } else {
          block->Select();         // what a press does
          c->OneBlockMove(t.dir);  // what the arrow does
          step();
        }
        if (c->slidesTaken == before) {
          why = "the piece at cell " + std::to_string(t.cell) + " cannot slide " + std::string(puzzle::to_string(t.dir));
        } else {
          accepted = true;
          ++count;
          settle();
          // A stage with a closing story leaves the board for the story player as it is won:
          // the controller is gone then (never read it again), and the won stage has its next.
          KeyBoardController* after = controller();
          cleared = after ? after->clear : !manager->nextStage.empty();
        }
      }
    }
    if (trace.is_open()) trace << TraceLine(t, accepted, why, count, cleared, blockslide::DescribeBoard(world)) << "\n";
  }
  std::printf("outcome=%s moves=%d stars=%d\n", cleared ? "cleared" : "continues", count, cleared ? 1 : 0);
  std::fflush(stdout);
  if (!options.screenshot.empty()) {
    for (int i = 0; i < 60; ++i) step();  // a second more: pop-ups finish opening
    app.renderer().pictures().WaitIdle();
    app.renderer().Draw(world);
    if (!app.renderer().Screenshot(options.screenshot)) return 1;
  }
  return 0;
}

}  // namespace tisa::app
