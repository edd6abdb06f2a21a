#include "engine/render/renderer.h"

#include "engine/ui/event_system.h"

#include "engine/render/image_api.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/world.h"

namespace tisa::engine {
namespace {

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return Uint8(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

SDL_FPoint RenderContext::ToTarget(Vector3 p, bool world) const {
  Vector2 s = world && camera_ ? camera_->WorldToScreenPoint(p) : Vector2{p.x + kDesignWidth / 2, p.y + kDesignHeight / 2};
  return {s.x, kDesignHeight - s.y};
}

void RenderContext::DrawQuad(SDL_Texture* texture, const Matrix& m, Rect r, Color color, bool world, float u0,
                             float v0, float u1, float v1) {
  if (color.a <= 0 || wanted_) return;
  SDL_Color c = ToSdl(color);
  // Corners: bottom-left, bottom-right, top-right, top-left (texture v runs downwards).
  Vector3 corners[4] = {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToTarget(m.MultiplyPoint(corners[i]), world);
  if (DrawAsRectangle(texture, p, c, u0, v0, u1, v1)) return;
  float us[4] = {u0, u1, u1, u0};
  float vs[4] = {v1, v1, v0, v0};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = p[i];
    v[i].color = c;
    v[i].tex_coord = {us[i], vs[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, texture, v, 4, indices, 6);
}

// Most quads are rectangles, maybe turned or mirrored: the renderer's copy with an angle and
// flips is much faster than triangles in software. False for sheared quads.
bool RenderContext::DrawAsRectangle(SDL_Texture* texture, const SDL_FPoint p[4], SDL_Color c, float u0, float v0,
                                    float u1, float v1) {
  float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;  // along the bottom edge
  float fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;  // up the left edge
  float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(fx * fx + fy * fy);
  if (w < 1e-3f || h < 1e-3f) return true;  // nothing to draw
  if (std::fabs(ex * fx + ey * fy) > 1e-3f * w * h) return false;
  float cross = ex * fy - ey * fx;  // negative when not mirrored (target y runs down)
  bool mirrored = cross > 0;
  float angle = std::atan2(ey, ex) * kRad2Deg;
  SDL_FRect dst{(p[0].x + p[2].x) / 2 - w / 2, (p[0].y + p[2].y) / 2 - h / 2, w, h};
  if (!texture) {
    if (std::fabs(angle) > 1e-3f) return false;
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    // An opaque fill needs no blending: the software renderer then fills rows at memory speed
    // instead of blending every pixel (a full-screen panel: about 3 ms less).
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(sdl_, &dst);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  int flip = SDL_FLIP_NONE;
  if (u0 > u1) {
    std::swap(u0, u1);
    flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (v0 > v1) {
    std::swap(v0, v1);
    flip ^= SDL_FLIP_VERTICAL;
  }
  if (mirrored) {
    // A mirrored rectangle is the flipped picture turned half way round from the edge angle.
    flip ^= SDL_FLIP_VERTICAL;
  }
  SDL_Rect src{int(std::lround(u0 * float(tw))), int(std::lround(v0 * float(th))),
               std::max(1, int(std::lround((u1 - u0) * float(tw)))), std::max(1, int(std::lround((v1 - v0) * float(th))))};
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  bool full = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
  if (flip == SDL_FLIP_NONE && std::fabs(angle) < 1e-3f)
    SDL_RenderCopyF(sdl_, texture, full ? nullptr : &src, &dst);  // the plain copy is the fastest
  else
    SDL_RenderCopyExF(sdl_, texture, full ? nullptr : &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
  return true;
}

bool RenderContext::FarOffScreen(const Matrix& m, Rect r, bool world) const {
  // Pictures further than half a screen out (the pages of a scroller, a board's far rooms)
  // are neither made nor kept; nearer ones are, so one scrolling in is ready in time.
  constexpr float kMarginX = kDesignWidth / 2, kMarginY = kDesignHeight / 2;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector3 c : {Vector3{r.x, r.y, 0}, Vector3{r.x + r.width, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
                    Vector3{r.x + r.width, r.y + r.height, 0}}) {
    SDL_FPoint p = ToTarget(m.MultiplyPoint(c), world);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return x1 < -kMarginX || x0 > kDesignWidth + kMarginX || y1 < -kMarginY || y0 > kDesignHeight + kMarginY;
}

void RenderContext::DrawSprite(const Sprite& sprite, const Matrix& m, Rect r, Color color, bool world, bool flipX,
                               bool flipY, float fill) {
  if (color.a <= 0 || fill <= 0) return;
  // The size the picture covers on screen, in window pixels.
  Vector3 ax = m.MultiplyVector({r.width, 0, 0});
  Vector3 ay = m.MultiplyVector({0, r.height, 0});
  float k = windowScale_;
  if (world && camera_) k /= camera_->unitsPerPixel();
  float pw = std::sqrt(ax.x * ax.x + ax.y * ax.y) * k;
  float ph = std::sqrt(ay.x * ay.x + ay.y * ay.y) * k;
  if (pw < 0.5f || ph < 0.5f) return;
  if (FarOffScreen(m, r, world)) return;
  if (wanted_) {
    pictures_.Prefetch(sprite, pw, ph);
    wanted_->push_back({Sprite::Load(sprite.path()), pw, ph});
    return;
  }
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

namespace {
// One item of the draw list: an interface graphic draws itself, a world sprite is drawn
// centred on its object (or, while preparing, only asks for its picture).
void DrawItemWith(RenderContext& ctx, const DrawItem& item) {
  if (item.graphic) {
    item.graphic->Render(ctx, item.alpha);
  } else if (SpriteRenderer* s = item.sprite; s && s->sprite) {
    Vector2 size = s->DrawSize();
    ctx.DrawSprite(*s->sprite, s->transform()->localToWorld(), {-size.x / 2, -size.y / 2, size.x, size.y}, s->color,
                   true, s->flipX, s->flipY);
  }
}
}  // namespace

void Renderer::Draw(World& world) {
  pictures_->Pump();
  ForgetEarlierScenes(world);
  // The bars around the canvas are black; when the window has the canvas' shape there are
  // none and the background fill below covers everything.
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  if (ow * int(kDesignHeight) != oh * int(kDesignWidth)) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
  }
  Camera* cam = Camera::main();
  SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::Black());
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
  SDL_Rect full{0, 0, int(kDesignWidth), int(kDesignHeight)};
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);  // an opaque fill needs no blending
  if (cam && !(cam->rect == Rect{0, 0, 1, 1})) {
    // Bars outside the camera's rect stay black.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl_, &full);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    const Rect& r = cam->rect;
    full = {int(std::lround(r.x * kDesignWidth)), int(std::lround((1 - r.y - r.height) * kDesignHeight)),
            int(std::lround(r.width * kDesignWidth)), int(std::lround(r.height * kDesignHeight))};
  }
  SDL_RenderFillRect(sdl_, &full);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);

  RunLayout(world);
  DrawList list = CollectDrawList(world);
  RenderContext ctx(sdl_, *pictures_, windowScale_, cam);
  bool clipping = false;
  for (const DrawItem& item : list.items) {
    if (item.clipped || clipping) SetClip(item);
    clipping = item.clipped;
    DrawItemWith(ctx, item);
  }
  if (clipping) SDL_RenderSetClipRect(sdl_, nullptr);
  lastDrawCount_ = list.items.size();
  world.eventSystem().ShareDrawList(std::move(list), world.treeVersion());
}

void Renderer::ForgetEarlierScenes(const World& world) {
  // Half a second after a scene opens it has drawn what it shows; the pictures of the scenes
  // before it that it has not drawn go, so memory holds about one scene's pictures.
  constexpr uint64_t kSettleFrames = 30;
  if (world.scenesOpened() != scenesSeen_) {
    scenesSeen_ = world.scenesOpened();
    sceneOpenedAt_ = pictures_->frame();
    forgotten_ = false;
  } else if (!forgotten_ && pictures_->frame() >= sceneOpenedAt_ + kSettleFrames) {
    pictures_->LetGoUnusedSince(sceneOpenedAt_);
    forgotten_ = true;
  }
}

std::vector<RenderContext::Wanted> Renderer::Prepare(World& world, const Camera* camera) {
  std::vector<RenderContext::Wanted> wanted;
  RunLayout(world);
  DrawList list = CollectDrawList(world);
  RenderContext ctx(sdl_, *pictures_, windowScale_, camera);
  ctx.SetPreparing(&wanted);
  for (const DrawItem& item : list.items) DrawItemWith(ctx, item);
  std::erase_if(wanted, [](const RenderContext::Wanted& w) { return !w.sprite; });
  return wanted;
}

size_t Renderer::ReadyCount(const std::vector<RenderContext::Wanted>& wanted) const {
  size_t ready = 0;
  for (const auto& w : wanted) ready += pictures_->IsReady(*w.sprite, w.pixelWidth, w.pixelHeight) ? 1 : 0;
  return ready;
}

void Renderer::SetClip(const DrawItem& item) {
  if (!item.clipped) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  // Interface space (y up, origin at the centre) to the canvas' pixels (y down), outwards.
  const Rect& c = item.clip;
  int x0 = int(std::floor(c.x + kDesignWidth / 2)), x1 = int(std::ceil(c.x + c.width + kDesignWidth / 2));
  int y0 = int(std::floor(kDesignHeight / 2 - (c.y + c.height))), y1 = int(std::ceil(kDesignHeight / 2 - c.y));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};  // an empty mask shows nothing
  SDL_RenderSetClipRect(sdl_, &r);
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
  ok = ok && ImageLibraryAvailable() && Img().IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) LogWarning("screenshot failed: " + file);
  return ok;
}

}  // namespace tisa::engine
