// Kept pictures stay within the cache's byte budget: the least recently drawn go first, and
// never one drawn (or asked for by a loading screen) in the last frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/resources.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite.h"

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
