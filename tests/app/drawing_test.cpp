#include <SDL.h>
#include "engine/render/image_api.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/core/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/core/world.h"
#include "harness/harness.h"

using namespace tisa::engine;
using tisa::testing::FreshFolder;
using tisa::testing::Harness;

namespace {

struct Pixels {
  SDL_Surface* s = nullptr;
  explicit Pixels(const std::string& file) {
    SDL_Surface* raw = tisa::engine::Img().IMG_Load(file.c_str());
    if (raw) s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
  }
  ~Pixels() { SDL_FreeSurface(s); }
  // Colour at (x, y) from the top-left, as 0xRRGGBB.
  uint32_t At(int x, int y) const { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff; }
};

// Restores the resource folder after a test that uses its own.
struct ResourceFolder {
  // Initialised before the constructor body runs, so it holds the old folder and not the new one.
  std::filesystem::path saved = ResourceRoot();
  explicit ResourceFolder(const std::filesystem::path& p) { SetResourceRoot(p); }
  ~ResourceFolder() { SetResourceRoot(saved); }
};

// A failed screenshot is recorded without stopping here; the caller's check on the loaded surface
// ends the test.
std::string Shot(Harness& h, const std::string& name) {
  std::string file = FreshFolder("shots") + "/" + name + ".png";
  EXPECT_TRUE(h.Screenshot(file));
  return file;
}

void ClearScene(Harness& h) {
  for (GameObject* o : h.world().RootObjects()) h.world().Destroy(o);
  // Runs a frame between destroying the old objects and creating the camera.
  h.Step(1);
  GameObject* cam = h.world().CreateObject("cam");
  cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x204060);
}

}  // namespace

TEST(Drawing, SvgAndPngPicturesByResourcePath) {
  std::filesystem::path dir = FreshFolder("pictures");
  std::filesystem::create_directories(dir / "Image");
  std::ofstream(dir / "Image/red.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ff0000"/></svg>)";
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(green, nullptr, SDL_MapRGB(green->format, 0, 255, 0));
  tisa::engine::Img().IMG_SavePNG(green, (dir / "Image/green.png").c_str());
  SDL_FreeSurface(green);
  ResourceFolder folder(dir);

  Harness h;
  ASSERT_TRUE(h.ok());
  ClearScene(h);
  GameObject* a = h.world().CreateObject("red");
  auto* ra = a->AddComponent<SpriteRenderer>();
  ra->SetSprite("Image/red");
  ASSERT_TRUE(ra->sprite);
  EXPECT_EQ(ra->sprite->name(), "red");
  EXPECT_EQ(ra->sprite->size(), (Vector2{100, 100}));
  a->transform()->SetLocalPosition({-300, 0, 0});
  a->transform()->SetLocalScale({2, 2, 1});
  GameObject* b = h.world().CreateObject("green");
  b->AddComponent<SpriteRenderer>()->SetSprite("Image/green");
  b->transform()->SetLocalPosition({300, 0, 0});
  EXPECT_EQ(Sprite::Load("Image/missing"), nullptr);
  // Broken files draw nothing and the game goes on.
  std::ofstream(dir / "Image/broken.svg") << "<svg width='64' height='64'><path d='M 0 0 L";
  std::ofstream(dir / "Image/cut.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40", 24);
  for (const char* broken : {"Image/broken", "Image/cut"})
    h.world().CreateObject(broken)->AddComponent<SpriteRenderer>()->SetSprite(broken);
  h.Step(1);
  EXPECT_TRUE(h.LogContains("picture unreadable")) << "a cut-short PNG is logged";
  Pixels px(Shot(h, "pictures"));
  ASSERT_TRUE(px.s);
  EXPECT_EQ(px.At(960 - 300, 540), 0xff0000u);
  EXPECT_EQ(px.At(960 - 300 + 95, 540), 0xff0000u) << "scaled to 200 x 200";
  EXPECT_EQ(px.At(960 + 300, 540), 0x00ff00u);
  EXPECT_EQ(px.At(960, 540), 0x204060u) << "the camera's background";
}

TEST(Drawing, LetterboxKeepsTheDesignCanvasInAnyWindow) {
  struct Case {
    int w, h;
    int barX, barY;  // a point in a black bar (4:3 has bars above and below, 21:9 beside)
    int inX, inY;    // a point inside the canvas
  };
  // At 1440x1080 the 16:9 canvas is 810 high, leaving bars of 135 above and below, so y = 10 is
  // black. At 2560x1080 it is 1920 wide with bars of 320, so x = 100 is black. 1280x720 fits
  // exactly, and -1 skips the bar check.
  for (Case c : {Case{1440, 1080, 720, 10, 720, 540}, Case{2560, 1080, 100, 540, 1280, 540}, Case{1280, 720, -1, -1, 640, 360}}) {
    tisa::testing::HarnessOptions options;
    options.width = c.w;
    options.height = c.h;
    Harness h(options);
    ASSERT_TRUE(h.ok());
    ClearScene(h);
    Pixels px(Shot(h, "letterbox-" + std::to_string(c.w) + "x" + std::to_string(c.h)));
    ASSERT_TRUE(px.s);
    EXPECT_EQ(px.s->w, c.w);
    if (c.barX >= 0) {
      EXPECT_EQ(px.At(c.barX, c.barY), 0x000000u);
    }
    EXPECT_EQ(px.At(c.inX, c.inY), 0x204060u);
  }
}

TEST(Drawing, LabelsInEveryLanguageDrawGlyphs) {
  const std::pair<const char*, const char*> samples[] = {
      {"Korean", "티사는 미닫이 방의 집에서 길을 잃었다"},
      {"English", "Tisa is lost in a house of sliding rooms"},
      {"Spanish", "Tisa se perdió en una casa de cuartos móviles"},
      {"Deutsch", "Tisa hat sich im Haus der Schiebezimmer verlaufen"},
      {"Russian", "Тиса заблудилась в доме движущихся комнат"},
      {"Japanese", "ティサは動く部屋の家で迷子になった"},
      {"ChineseS", "蒂莎在滑动房间的屋子里迷路了"},
      {"ChineseT", "蒂莎在滑動房間的屋子裡迷路了"},
      {"French", "Tisa s'est perdue dans une maison aux pièces mobiles"},
      {"Vietnamese", "Tisa bị lạc trong ngôi nhà có những căn phòng trượt"},
  };
  Harness h;
  ASSERT_TRUE(h.ok());
  ClearScene(h);
  GameObject* canvas = h.world().CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->rectTransform()->SetSizeDelta({1920, 1080});
  float y = 450;
  for (auto& [language, line] : samples) {
    GameObject* o = h.world().CreateObject(language, canvas->transform(), true);
    o->rectTransform()->Anchor({0.5f, 0.5f}, {0, y}, {1800, 90});
    auto* t = o->AddComponent<Text>();
    t->language = language;
    t->SetText(line);
    t->fontSize = 48;
    y -= 100;
  }
  h.Step(1);
  Pixels px(Shot(h, "languages"));
  ASSERT_TRUE(px.s);
  // Every row has light (text) pixels on the dark background.
  for (int row = 0; row < 10; ++row) {
    int cy = 540 - (450 - row * 100);
    int light = 0;
    for (int x = 60; x < 1860; x += 2)
      for (int dy = -20; dy <= 20; dy += 4)
        if ((px.At(x, cy + dy) & 0xff) > 0xc0) ++light;
    EXPECT_GT(light, 50) << samples[row].first;
  }
}
