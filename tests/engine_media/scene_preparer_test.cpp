// A background load builds the next scene into a scratch world where nothing wakes, and has
// its pictures made on the workers at the size they will be drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/builders.h"
#include "engine/scene/scene_preparer.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/image.h"

using namespace tisa::engine;

namespace {
struct Noisy : Component {
  static inline int awakened = 0;
  void Awake() override { ++awakened; }
};
}  // namespace

TEST(ScenePreparer, MakesTheNextScenesPicturesWithoutWakingIt) {
  ASSERT_EQ(SDL_Init(0), 0);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(sdl, nullptr);
  {
    Renderer renderer(sdl, std::string(TISA_TEST_TMP) + "/preparer-cache", /*synchronousPictures=*/false);
    SceneRegistry registry;
    registry.Register("board", [](World& w) {
      MakeCamera(w, Color::Black());
      GameObject* canvas = MakeCanvas(w, "Canvas");
      canvas->AddComponent<Noisy>();
      MakeImage(canvas, "Background", Box::Fill(), "Image/backgrounds/bg_c1_a");
      MakeImage(canvas, "Tray", Box::At(0, 0, 300, 300), "Image/board/cloud_0");
    });
    World world;
    Noisy::awakened = 0;
    auto progress = MakeScenePreparer(registry, renderer)("board");
    EXPECT_EQ(Noisy::awakened, 0) << "nothing in the scratch world wakes";
    EXPECT_EQ(world.Find("Background"), nullptr) << "the scratch world is gone; the current one is untouched";
    for (int i = 0; i < 400 && progress() < 1; ++i) {
      renderer.pictures().Pump();
      SDL_Delay(5);
    }
    EXPECT_FLOAT_EQ(progress(), 1.0f) << "every picture of the scene is made ahead";
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}
