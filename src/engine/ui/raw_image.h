#pragma once
// An interface element that shows a texture made elsewhere (the frames of a video).

#include <SDL.h>

#include "engine/ui/graphic.h"

namespace tisa::engine {

class RawImage : public Graphic {
 public:
  SDL_Texture* texture = nullptr;  // not owned
  void Render(RenderContext& ctx, float alpha) override;
};

}  // namespace tisa::engine
