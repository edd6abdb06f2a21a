// The room-sliding board under load: the 5 x 4 test board with every kind of room and piece
// but the fox, played move after move at the normal speed.
//  1. Board logic per frame (the world's step without drawing) while a move and its turn
//     run, against the 16.7 ms frame (budget 1 %).
//  2. A whole frame (logic and drawing) against drawing the same sprites directly with the
//     renderer (budget 1.5 x).
//  3. The frame that switches into the board, pictures cached, against a plain board frame
//     (budget 3 plain frames).
// Prints medians and ratios; nothing here fails a build.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/application.h"
#include "app/board_play.h"
#include "board/board_state.h"
#include "board/ingame_data.h"
#include "board/map_builder.h"
#include "board/move_system.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "puzzle/room_rules.h"

using namespace tisa;
using namespace tisa::engine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

std::string Resources() {
  fs::path root = fs::temp_directory_path() / ("tisa-bench-board-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "XML");
  for (const auto& e : fs::directory_iterator(TISA_RESOURCE_DIR))
    if (e.path().filename() != "XML") fs::create_symlink(e.path(), root / e.path().filename());
  fs::copy_file(fs::path(TISA_SOURCE_DIR) / "tests/board/data/mixed_board.xml", root / "XML/C5S5.xml");
  return root.string();
}

// A move the model says goes on (not refused, not the end), from the board as it stands.
std::optional<app::MoveToken> NextMove(World& world, const puzzle::RoomStage& stage, int turn) {
  puzzle::RoomState s;
  if (!board::DescribeBoard(world, stage, s)) return std::nullopt;
  auto moves = puzzle::candidate_moves(stage, s);
  for (size_t k = 0; k < moves.size(); ++k) {
    const puzzle::RoomMove& m = moves[(k + size_t(turn) * 7) % moves.size()];
    auto r = puzzle::apply(stage, s, m);
    if (r.outcome != puzzle::MoveOutcome::Continues) continue;
    app::MoveToken t;
    t.cell = m.cell;
    t.doublePress = m.kind == puzzle::RoomMove::Kind::DoublePress;
    if (!t.doublePress) t.direction = puzzle::to_swipe(m.dir);
    return t;
  }
  return std::nullopt;
}

}  // namespace

int main() {
  std::string res = Resources();
  fs::path data = fs::temp_directory_path() / ("tisa-bench-board-data-" + std::to_string(getpid()));
  app::AppOptions o;
  o.headless = true;
  o.scene = "02.MainMenu";
  o.resourceDir = res;
  o.dataDir = data.string();
  app::Application app;
  if (!app.Init(o)) return 1;
  app::BoardSession session(app);
  std::string error;
  if (!session.Open("C5S5", &error)) {
    std::fprintf(stderr, "bench_board: %s\n", error.c_str());
    return 1;
  }
  session.WaitSettled();
  app.renderer().pictures().WaitIdle();
  World& world = app.world();
  const puzzle::RoomStage stage = *world.FindObjectOfType<board::MapBuilder>()->stage;
  int sprites = int(world.FindObjectsOfType<SpriteRenderer>().size());

  // 1. Logic only.
  world.SetDrawHook(nullptr);
  std::vector<double> logic;
  for (int turn = 0; turn < 40; ++turn) {
    auto t = NextMove(world, stage, turn);
    if (!t) break;
    session.Apply(*t);
    for (int f = 0; f < 600 && !board::BoardSettled(world); ++f) {
      auto a = Clock::now();
      world.Step(1.0f / 60.0f);
      logic.push_back(Ms(a, Clock::now()));
    }
  }
  double lm = Median(logic);
  std::printf("board logic per frame during moves and turns (%zu frames, %d pictures): median %.4f ms = %.3f %% of 16.7 ms (budget 1 %%)\n",
              logic.size(), sprites, lm, lm / 16.667 * 100);

  // 2. Whole frame against the same sprites drawn directly.
  world.SetDrawHook([&] { app.renderer().Draw(world); });
  std::vector<double> whole, direct;
  SDL_Renderer* r = app.renderer().sdl();
  Camera* cam = Camera::main();
  for (int turn = 0; turn < 12; ++turn) {
    auto t = NextMove(world, stage, turn + 100);
    if (!t) break;
    session.Apply(*t);
    for (int f = 0; f < 600 && !board::BoardSettled(world); ++f) {
      auto a = Clock::now();
      app.RunFrame();
      auto b = Clock::now();
      // The floor: every picture now on screen, drawn straight from the cache.
      std::vector<std::pair<SDL_Texture*, SDL_FRect>> items;
      for (SpriteRenderer* s : world.FindObjectsOfType<SpriteRenderer>()) {
        if (!s->sprite || !s->isActiveAndEnabled()) continue;
        Vector3 sc = s->transform()->lossyScale();
        Vector2 size = s->DrawSize();
        float k = 1 / cam->unitsPerPixel();
        float w = std::fabs(size.x * sc.x) * k, h = std::fabs(size.y * sc.y) * k;
        if (w < 0.5f || h < 0.5f) continue;
        Vector2 p = cam->WorldToScreenPoint(s->transform()->position());
        items.push_back({app.renderer().pictures().Get(*s->sprite, w, h), {p.x - w / 2, 1080 - p.y - h / 2, w, h}});
      }
      auto c = Clock::now();
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      for (auto& [tex, rect] : items)
        if (tex) SDL_RenderCopyF(r, tex, nullptr, &rect);
      SDL_RenderPresent(r);
      auto d = Clock::now();
      whole.push_back(Ms(a, b));
      direct.push_back(Ms(c, d));
    }
  }
  double wm = Median(whole), dm = Median(direct);
  std::printf("whole frame %.2f ms against the same pictures drawn directly %.2f ms: ratio %.2f (budget 1.5)\n", wm, dm,
              dm > 0 ? wm / dm : 0);

  // 3. The switch into the board, its pictures cached.
  std::vector<double> plain;
  for (int f = 0; f < 30; ++f) {
    auto a = Clock::now();
    app.RunFrame();
    plain.push_back(Ms(a, Clock::now()));
  }
  double pm = Median(plain);
  std::vector<double> switches;
  for (int round = 0; round < 5; ++round) {
    world.LoadScene(game::scene::MainMenu);
    for (int f = 0; f < 5; ++f) app.RunFrame();
    game::Manager::Instance()->currentStage = "C5S5";
    world.LoadScene(game::scene::TestSceneKo);
    double longest = 0;
    for (int f = 0; f < 3; ++f) {
      auto a = Clock::now();
      app.RunFrame();
      longest = std::max(longest, Ms(a, Clock::now()));
    }
    switches.push_back(longest);
  }
  double sm = Median(switches);
  std::printf("longest frame switching into the board, pictures cached: %.2f ms = %.2f plain frames of %.2f ms (budget 3)\n", sm,
              pm > 0 ? sm / pm : 0, pm);
  fs::remove_all(res);
  fs::remove_all(data);
  return 0;
}
