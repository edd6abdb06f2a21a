#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/rect_mask.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

namespace {

// A 400 x 300 masked view in the middle of the screen (screen x 760..1160, y 390..690)
// holding a red 1200 x 300 strip that reaches far past its sides.
struct MaskScene {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* view = MakeBox(world, "View", canvas, {0, 0}, {400, 300});
  GameObject* strip = MakeBox(world, "Strip", view, {0, 0}, {1200, 300});
  MaskScene() {
    view->GetComponent<Image>()->color = Color::Hex(0x0000ff);
    strip->GetComponent<Image>()->color = Color::Hex(0xff0000);
    view->AddComponent<RectMask>();
    Frames(world);
  }
};

// Draws the world on a software canvas and reads pixels back (top-left origin).
struct Canvas1080 {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~Canvas1080() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  uint32_t At(int x, int y) const {
    return static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xffffff;
  }
};

}  // namespace

TEST(RectMask, ContentOutsideTheMaskIsNotHit) {
  MaskScene s;
  EXPECT_EQ(s.world.eventSystem().RaycastAt({960, 540}), s.strip);
  EXPECT_EQ(s.world.eventSystem().RaycastAt({700, 540}), nullptr);  // the strip, outside the view
  s.view->GetComponent<RectMask>()->SetEnabled(false);
  EXPECT_EQ(s.world.eventSystem().RaycastAt({700, 540}), s.strip);
}

TEST(RectMask, ContentOutsideTheMaskIsNotDrawnAndMasksNest) {
  MaskScene s;
  // A second mask inside the first, over its right half only.
  GameObject* inner = MakeBox(s.world, "Inner", s.strip, {300, 0}, {400, 300});
  inner->GetComponent<Image>()->color = Color::Hex(0x00ff00);
  inner->AddComponent<RectMask>();
  GameObject* wide = MakeBox(s.world, "Wide", inner, {0, 0}, {2000, 100});
  wide->GetComponent<Image>()->color = Color::Hex(0xffffff);
  GameObject* after = MakeBox(s.world, "After", s.canvas, {0, -400}, {1920, 100});  // not masked
  after->GetComponent<Image>()->color = Color::Hex(0xffff00);
  Canvas1080 c;
  ASSERT_NE(c.sdl, nullptr);
  std::string cache = std::string(TISA_TEST_TMP) + "/mask-pictures";
  std::filesystem::create_directories(cache);
  Renderer renderer(c.sdl, cache, true);
  renderer.Draw(s.world);
  EXPECT_EQ(c.At(800, 400), 0xff0000u);  // strip inside the view
  EXPECT_EQ(c.At(700, 540), 0x000000u);  // strip beside the view: clipped (background)
  EXPECT_EQ(c.At(1100, 540), 0xffffffu); // wide bar inside both masks
  EXPECT_EQ(c.At(1000, 540), 0xff0000u); // wide bar outside the inner mask, strip under it
  EXPECT_EQ(c.At(1300, 540), 0x000000u); // wide bar outside both
  EXPECT_EQ(c.At(100, 940), 0xffff00u);  // the mask ends with its subtree
}
