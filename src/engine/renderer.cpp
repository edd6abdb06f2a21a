#include "engine/renderer.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace tisa::engine {
namespace {

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return Uint8(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

SDL_FPoint RenderContext::ToTarget(Vector3 p, bool world) const {
  Vector2 s = world ? WorldToScreen(p) : Vector2{p.x + kDesignWidth / 2, p.y + kDesignHeight / 2};
  return {s.x, kDesignHeight - s.y};
}

void RenderContext::DrawQuad(SDL_Texture* texture, const Matrix& m, Rect r, Color color, bool world, float u0,
                             float v0, float u1, float v1) {
  if (color.a <= 0) return;
  SDL_Color c = ToSdl(color);
  // Corners: bottom-left, bottom-right, top-right, top-left (texture v runs downwards).
  Vector3 corners[4] = {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
  float us[4] = {u0, u1, u1, u0};
  float vs[4] = {v1, v1, v0, v0};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = ToTarget(m.MultiplyPoint(corners[i]), world);
    v[i].color = c;
    v[i].tex_coord = {us[i], vs[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, texture, v, 4, indices, 6);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Matrix& m, Rect r, Color color, bool world, bool flipX,
                               bool flipY, float fill) {
  if (color.a <= 0 || fill <= 0) return;
  // The size the picture covers on screen, in window pixels.
  Vector3 ax = m.MultiplyVector({r.width, 0, 0});
  Vector3 ay = m.MultiplyVector({0, r.height, 0});
  float k = windowScale_;
  if (world)
    if (Camera* cam = Camera::main()) k /= cam->unitsPerPixel();
  float pw = std::sqrt(ax.x * ax.x + ax.y * ax.y) * k;
  float ph = std::sqrt(ay.x * ay.x + ay.y * ay.y) * k;
  if (pw < 0.5f || ph < 0.5f) return;
  SDL_Texture* t = pictures_.Get(sprite, pw, ph);
  if (!t) return;
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (fill < 1) {
    r.width *= fill;
    u1 = fill;
  }
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  DrawQuad(t, m, r, color, world, u0, v0, u1, v1);
}

Renderer::Renderer(SDL_Renderer* sdl, const std::string& diskCache, bool synchronousPictures)
    : sdl_(sdl), pictures_(std::make_unique<PictureCache>(sdl, diskCache, synchronousPictures)) {
  SDL_RenderSetLogicalSize(sdl_, int(kDesignWidth), int(kDesignHeight));
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world) {
  pictures_->Pump();
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  Camera* cam = Camera::main();
  SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::Black());
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
  SDL_Rect full{0, 0, int(kDesignWidth), int(kDesignHeight)};
  SDL_RenderFillRect(sdl_, &full);

  RunLayout(world);
  DrawList list = CollectDrawList(world);
  RenderContext ctx(sdl_, *pictures_, windowScale_);
  for (const DrawItem& item : list.items) {
    if (item.graphic) {
      item.graphic->Render(ctx, item.alpha);
    } else if (SpriteRenderer* s = item.sprite; s && s->sprite) {
      Vector2 size = s->DrawSize();
      ctx.DrawSprite(*s->sprite, s->transform()->localToWorld(), {-size.x / 2, -size.y / 2, size.x, size.y}, s->color,
                     true, s->flipX, s->flipY);
    }
  }
  lastDrawCount_ = list.items.size();
}

bool Renderer::Screenshot(const std::string& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  // Read the whole output (the letterbox bars included) in output pixels.
  SDL_Rect saved;
  SDL_RenderGetViewport(sdl_, &saved);
  int lw, lh;
  SDL_RenderGetLogicalSize(sdl_, &lw, &lh);
  SDL_RenderSetLogicalSize(sdl_, 0, 0);
  SDL_RenderSetViewport(sdl_, nullptr);
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  SDL_RenderSetLogicalSize(sdl_, lw, lh);
  ok = ok && IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) LogWarning("screenshot failed: " + file);
  return ok;
}

}  // namespace tisa::engine
