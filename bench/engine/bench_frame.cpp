// Frame cost of a busy screen: 300 sprites and 40 text labels at 1920 x 1080, through the
// engine (logic, layout, draw list, drawing), against drawing the same textures directly
// with the renderer. Prints medians per frame and the ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/platform/input.h"
#include "engine/scene/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

using namespace tisa::engine;

namespace {

// Takes the vector by value, so the sort leaves the caller's order alone. For an even count it
// returns the upper of the two middle values: with 200 frames, index 100, the 101st smallest. It
// needs at least one value.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The names p0 to p5 must match the "Image/p" + i % 6 that Populate asks for, and the 96 x 96 size
// matches what main requests from the picture store. Each stream is a temporary that closes at the
// end of its statement, so the files are complete before the application reads them.
void WritePictures(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "Image");
  const char* colours[] = {"#c0392b", "#27ae60", "#2980b9", "#8e44ad", "#d35400", "#16a085"};
  for (int i = 0; i < 6; ++i) {
    std::ofstream(dir / ("Image/p" + std::to_string(i) + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96'><circle cx='48' cy='48' r='44' fill='"
        << colours[i] << "' stroke='#3b2a1e' stroke-width='4'/><rect x='28' y='28' width='40' height='40' fill='#fff4dc'/></svg>";
  }
}

void Populate(World& world) {
  GameObject* cam = world.CreateObject("cam");
  cam->AddComponent<Camera>();
  for (int i = 0; i < 300; ++i) {
    GameObject* o = world.CreateObject("s" + std::to_string(i));
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite("Image/p" + std::to_string(i % 6));
    o->transform()->SetLocalPosition({float(i % 20) * 90 - 860, float(i / 20) * 66 - 480, 0});
    s->sortingOrder = i % 3;
  }
  GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->rectTransform()->SetSizeDelta({1920, 1080});
  for (int i = 0; i < 40; ++i) {
    GameObject* o = world.CreateObject("t" + std::to_string(i), canvas->transform(), true);
    o->rectTransform()->Anchor({0.5f, 0.5f}, {float(i % 4) * 440 - 660, float(i / 4) * 96 - 430}, {420, 60});
    auto* t = o->AddComponent<Text>();
    std::string line = "Moves left ";
    line += std::to_string(i);
    line += " · 남은 횟수";
    t->SetText(line);
    t->fontSize = 30;
  }
  // Forty buttons under the pointer, so hover and press are part of the frame.
  for (int i = 0; i < 40; ++i) {
    MakeButton(canvas, "b" + std::to_string(i), Box::At(float(i % 8) * 220 - 770, float(i / 8) * 100 - 200, 200, 80),
               "Image/p" + std::to_string(i % 6), [] {});
  }
}

// The pointer sweeps across the screen every frame and presses, drags and lets go every
// 30 frames, as a player hovering over rooms and dragging them does.
void MovePointer(World& world, int frame) {
  Input& input = world.input();
  Vector2 at{float((frame * 37) % 1920), float(300 + (frame * 11) % 480)};
  switch (frame % 30) {
    case 0: input.PointerDown(-1, at); break;
    case 8: input.PointerUp(-1, at); break;
    default: input.PointerMove(-1, at); break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 200;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tisa-bench-frame";
  WritePictures(dir);
  // The labels use the game's own fonts.
  std::error_code ec;
  std::filesystem::create_directory_symlink(ResourceRoot() / "fonts", dir / "fonts", ec);
  tisa::app::Application app;
  tisa::app::AppOptions o;
  o.headless = true;
  o.scene = "01.Title";
  o.dataDir = (dir / "data").string();
  o.resourceDir = dir.string();
  if (!app.Init(o)) return 1;
  for (GameObject* r : app.world().RootObjects()) app.world().Destroy(r);
  app.RunFrame();
  Populate(app.world());
  for (int i = 0; i < 5; ++i) app.RunFrame();  // rasterise and render the labels once
  app.renderer().pictures().WaitIdle();

  std::vector<double> engineMs, floorMs;
  // The floor: the same textures, drawn directly at the same places.
  std::vector<std::pair<SDL_Texture*, SDL_FRect>> direct;
  for (SpriteRenderer* s : app.world().FindObjectsOfType<SpriteRenderer>()) {
    Vector2 p = WorldToScreen(s->transform()->position());
    direct.push_back({app.renderer().pictures().Get(*s->sprite, 96, 96), {p.x - 48, 1080 - p.y - 48, 96, 96}});
  }
  for (Image* b : app.world().FindObjectsOfType<Image>()) {
    Rect wr = b->rectTransform()->WorldRect();
    Vector2 c = wr.center();
    direct.push_back({app.renderer().pictures().Get(*b->sprite, wr.width, wr.height),
                      {c.x + 960 - wr.width / 2, 540 - c.y - wr.height / 2, wr.width, wr.height}});
  }
  for (Text* t : app.world().FindObjectsOfType<Text>()) {
    Rect wr = t->rectTransform()->WorldRect();
    Vector2 size = t->renderedSize();
    Vector2 c = wr.center();
    direct.push_back({t->renderedTexture(), {c.x + 960 - size.x / 2, 540 - c.y - size.y / 2, size.x, size.y}});
  }
  SDL_Renderer* r = app.renderer().sdl();
  for (int f = 0; f < frames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    MovePointer(app.world(), f);
    app.RunFrame();
    auto t1 = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (auto& [tex, rect] : direct) SDL_RenderCopyF(r, tex, nullptr, &rect);
    SDL_RenderPresent(r);
    auto t2 = std::chrono::steady_clock::now();
    engineMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    floorMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  double e = Median(engineMs), fl = Median(floorMs);
  std::printf("frame of 300 sprites + 40 labels + 40 buttons, pointer moving and dragging: engine %.2f ms, direct drawing %.2f ms, ratio %.2f (budget 1.5)\n", e, fl,
              e / fl);
  return 0;
}
