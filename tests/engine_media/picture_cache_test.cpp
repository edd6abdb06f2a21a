// Kept pictures stay within the cache's byte budget: the least recently drawn go first, and
// never one drawn (or asked for by a loading screen) in the last frames. The renderer keeps
// about one scene's pictures.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/builders.h"
#include "engine/scene/scene_registry.h"

using namespace tisa::engine;

namespace {
class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(sdl_, nullptr);
    for (const char* path : {"Image/board/cloud_0", "Image/board/cloud_1", "Image/board/arrow_up"}) {
      sprites_.push_back(Sprite::Load(path));
      ASSERT_TRUE(sprites_.back()) << path;
    }
  }
  void TearDown() override {
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(target_);
  }
  // One frame in which the given pictures are drawn 100 pixels wide.
  void Frame(PictureCache& cache, std::initializer_list<int> drawn) {
    cache.Pump();
    for (int i : drawn) ASSERT_NE(cache.Get(*sprites_[size_t(i)], 100, 100), nullptr);
  }
  bool Kept(PictureCache& cache, int i) { return cache.IsReady(*sprites_[size_t(i)], 100, 100); }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};
}  // namespace

TEST_F(PictureCacheTest, LetsTheLeastRecentlyDrawnGoOnceOverItsBudget) {
  PictureCache cache(sdl_, {}, /*synchronous=*/true);
  Frame(cache, {0});
  const size_t one = cache.textureBytes();
  ASSERT_GT(one, 0u);
  cache.SetBudget(2 * one);
  Frame(cache, {1});
  for (int i = 0; i < 5; ++i) Frame(cache, {1});  // the first picture is left undrawn
  Frame(cache, {2});                               // a third one is over the budget
  Frame(cache, {});
  EXPECT_EQ(cache.textureCount(), 2u);
  EXPECT_LE(cache.textureBytes(), 2 * one);
  EXPECT_FALSE(Kept(cache, 0)) << "the picture undrawn longest goes";
  EXPECT_TRUE(Kept(cache, 1));
  EXPECT_TRUE(Kept(cache, 2));
  // A picture that went is made again when it is drawn again.
  Frame(cache, {0});
  EXPECT_TRUE(Kept(cache, 0));
}

TEST_F(PictureCacheTest, KeepsWhatIsOnShowEvenOverItsBudget) {
  PictureCache cache(sdl_, {}, /*synchronous=*/true);
  cache.SetBudget(1);  // smaller than any picture
  for (int i = 0; i < 4; ++i) Frame(cache, {0, 1, 2});
  EXPECT_EQ(cache.textureCount(), 3u) << "a scene larger than the budget still draws every picture";
  // A picture only asked for (a loading screen waiting for the next scene's) counts as used.
  for (int i = 0; i < 6; ++i) {
    Frame(cache, {0});
    EXPECT_TRUE(Kept(cache, 1));
  }
  EXPECT_FALSE(Kept(cache, 2)) << "neither drawn nor asked for";
}

// Drawing a scene asks only for what lies near the screen, and half a second after another
// scene opens the pictures the new one does not draw are let go.
TEST_F(PictureCacheTest, TheRendererKeepsAboutOneScenesPictures) {
  Renderer renderer(sdl_, {}, /*synchronousPictures=*/true);
  SceneRegistry registry;
  registry.Register("pages", [](World& w) {
    MakeCamera(w, Color::Black());
    GameObject* canvas = MakeCanvas(w, "Canvas");
    MakeImage(canvas, "Near", Box::At(0, 0, 300, 300), "Image/board/cloud_0");
    MakeImage(canvas, "NextPage", Box::At(1500, 0, 300, 300), "Image/board/cloud_1");   // half off the edge's margin
    MakeImage(canvas, "FarPage", Box::At(5000, 0, 300, 300), "Image/board/arrow_up");   // far off screen
  });
  registry.Register("other", [](World& w) {
    MakeCamera(w, Color::Black());
    MakeImage(MakeCanvas(w, "Canvas"), "Only", Box::At(0, 0, 300, 300), "Image/board/arrow_up");
  });
  World world;
  world.SetSceneRegistry(&registry);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      world.Step(1.0f / 60);
      renderer.Draw(world);
    }
  };
  world.LoadScene("pages");
  frames(3);
  EXPECT_EQ(renderer.pictures().textureCount(), 2u) << "the far page's picture is not made";
  world.LoadScene("other");
  frames(5);
  EXPECT_EQ(renderer.pictures().textureCount(), 3u) << "the old scene's pictures stay for a moment";
  frames(40);
  EXPECT_EQ(renderer.pictures().textureCount(), 1u) << "then only the new scene's are kept";
}

// Each window size leaves its own large pictures on disk: the folder is kept within bounds,
// the oldest files going first.
TEST(PictureDiskCache, TrimsTheOldestFilesDownToItsBound) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(TISA_TEST_TMP) / "picture-disk-cache";
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 5; ++i) {
    fs::path f = folder / ("picture" + std::to_string(i) + ".png");
    std::ofstream(f, std::ios::binary) << std::string(1000, 'x');
    fs::last_write_time(f, now - std::chrono::hours(10 - i));  // picture0 is the oldest
  }
  PictureCache::TrimDiskCache(folder, 5000);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5) << "within bounds: nothing goes";
  PictureCache::TrimDiskCache(folder, 2500);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(fs::exists(folder / ("picture" + std::to_string(i) + ".png")), i >= 3) << i;
  PictureCache::TrimDiskCache(folder / "missing", 0);  // no folder yet: nothing to do
}
