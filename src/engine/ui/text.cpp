#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/localization.h"
#include "engine/core/rect_transform.h"
#include "engine/render/renderer.h"

namespace tisa::engine {
namespace {

TextAlign Horizontal(Text::Anchor a) {
  int column = int(a) % 3;
  return column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
}

}  // namespace

Text::Text() { raycastTarget = false; }

Text::~Text() {
  if (texture_) SDL_DestroyTexture(texture_);
}

TextStyle Text::Style(float windowScale, int wrapPixels) const {
  TextStyle s;
  s.language = language.empty() ? Localization::Shared().CurrentLanguage() : language;
  s.pixelSize = std::max(1, int(std::lround(fontSize * windowScale)));
  s.color = {255, 255, 255, 255};  // tinted by the colour when drawn
  s.align = Horizontal(alignment);
  s.wrapWidth = wrap ? wrapPixels : 0;
  s.lineSpacing = lineSpacing;
  return s;
}

Vector2 Text::PreferredSize() {
  RectTransform* rt = rectTransform();
  int wrapWidth = rt ? int(rt->rect().width) : 0;
  TextRenderer r;
  TextSize size = r.Measure(text_, Style(1, wrapWidth));
  return {float(size.width), float(size.height)};
}

void Text::Render(RenderContext& ctx, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty() || ctx.preparing()) return;  // words are drawn when shown, not ahead
  Rect r = rt->rect();
  float scale = ctx.windowScale();
  int wrapPixels = int(std::floor(r.width * scale));
  TextStyle style = Style(scale, wrapPixels);
  std::string key = style.language + "|" + std::to_string(style.pixelSize) + "|" + std::to_string(style.wrapWidth) +
                    "|" + std::to_string(int(style.align)) + "|" + std::to_string(lineSpacing) + "|" + text_;
  if (key != renderedKey_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    renderedKey_ = key;
    TextRenderer renderer;
    SurfacePtr surface = renderer.Render(text_, style);
    if (surface) {
      texture_ = SDL_CreateTextureFromSurface(ctx.sdl(), surface.get());
      if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
      textureSize_ = {float(surface->w) / scale, float(surface->h) / scale};
    }
  }
  if (!texture_) return;
  // Place the text block inside the rectangle by the anchor.
  int column = int(alignment) % 3, row = int(alignment) / 3;
  float w = textureSize_.x, h = textureSize_.y;
  float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
  float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  Color c = color * tint;
  c.a *= alpha;
  ctx.DrawQuad(texture_, rt->localToWorld(), {x, y, w, h}, c, false);
}

}  // namespace tisa::engine
