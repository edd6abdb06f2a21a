#pragma once
// Draws a world onto the 1920 x 1080 design canvas, letterboxed into the window with black
// bars: the camera's background, then the draw list (interface canvases behind the world,
// world sprites, canvases in front). Also reads the pixels back for screenshots.

#include <SDL.h>

#include <memory>
#include <vector>
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/picture_cache.h"

namespace tisa::engine {

class World;
class Sprite;
struct DrawItem;
class Camera;

// What a component needs to draw itself.
class RenderContext {
 public:
  RenderContext(SDL_Renderer* sdl, PictureCache& pictures, float windowScale, const Camera* camera)
      : sdl_(sdl), pictures_(pictures), windowScale_(windowScale), camera_(camera) {}

  SDL_Renderer* sdl() const { return sdl_; }
  PictureCache& pictures() const { return pictures_; }
  // Window pixels per design pixel.
  float windowScale() const { return windowScale_; }

  // Draws `texture` (null: a flat colour) over the local rectangle `local` of a transform
  // `toWorld`. `world` true: world space seen through the main camera; false: the design
  // canvas of the interface. u0..u1 / v0..v1 select part of the texture (flips swap them).
  void DrawQuad(SDL_Texture* texture, const Matrix& toWorld, Rect local, Color color, bool world,
                float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
  // Draws a sprite over a local rectangle, rasterised at the size it covers on screen; one
  // lying more than half a screen outside it is skipped (its picture is not even made).
  void DrawSprite(const Sprite& sprite, const Matrix& toWorld, Rect local, Color color, bool world,
                  bool flipX = false, bool flipY = false, float fill = 1);

  // A preparing pass walks a scene as drawing would but only asks for its pictures at the
  // sizes they will be drawn, listing them in `wanted`; nothing reaches the screen.
  struct Wanted {
    SpritePtr sprite;
    float pixelWidth, pixelHeight;
  };
  void SetPreparing(std::vector<Wanted>* wanted) { wanted_ = wanted; }
  bool preparing() const { return wanted_ != nullptr; }

 private:
  SDL_FPoint ToTarget(Vector3 p, bool world) const;
  bool FarOffScreen(const Matrix& toWorld, Rect local, bool world) const;
  bool DrawAsRectangle(SDL_Texture* texture, const SDL_FPoint p[4], SDL_Color c, float u0, float v0, float u1, float v1);
  SDL_Renderer* sdl_;
  PictureCache& pictures_;
  float windowScale_;
  const Camera* camera_;  // the main camera of this frame, or null
  std::vector<Wanted>* wanted_ = nullptr;
};

class Renderer {
 public:
  // Draws into the renderer's target; `diskCache` is where large pictures are kept.
  Renderer(SDL_Renderer* sdl, const std::string& diskCache, bool synchronousPictures);
  ~Renderer();

  void Draw(World& world);
  // Asks for every picture `world` would draw (a scene built ahead into a scratch world),
  // at its drawn size, on the picture workers; returns what was asked for. `camera` is the
  // scene's own camera (the scratch world is not the current one).
  std::vector<RenderContext::Wanted> Prepare(World& world, const Camera* camera);
  // How many of `wanted` are ready to draw.
  size_t ReadyCount(const std::vector<RenderContext::Wanted>& wanted) const;
  void SetWindowScale(float scale) { windowScale_ = scale; }
  PictureCache& pictures() { return *pictures_; }
  SDL_Renderer* sdl() const { return sdl_; }
  // Writes the design canvas as it was last drawn to a PNG file; false on failure.
  bool Screenshot(const std::string& file);

  // Number of items drawn in the last frame (for benchmarks and tests).
  size_t lastDrawCount() const { return lastDrawCount_; }

 private:
  // Limits drawing to the item's mask, or lifts the limit.
  void SetClip(const DrawItem& item);
  // Lets the pictures of earlier scenes go once a new scene has drawn for a moment.
  void ForgetEarlierScenes(const World& world);
  SDL_Renderer* sdl_;
  std::unique_ptr<PictureCache> pictures_;
  float windowScale_ = 1;
  uint64_t scenesSeen_ = 0, sceneOpenedAt_ = 0;  // the world's scene count, and the frame it changed
  bool forgotten_ = true;
  size_t lastDrawCount_ = 0;
};

}  // namespace tisa::engine
