#pragma once
// A text label of the interface: the text is drawn with the font of the current language
// (or a language of its own), at a size, colour and alignment inside its rectangle, wrapped
// to the rectangle's width when asked. The label is rendered into a texture once and again
// only when its text, size, colour, language or width changes.

#include <SDL.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/render/text_render.h"

namespace tisa::engine {

class Text : public Graphic {
 public:
  enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize = 32;
  Anchor alignment = Anchor::MiddleCenter;
  bool wrap = true;          // wrap to the rectangle's width
  float lineSpacing = 1.0f;
  // Empty: the current language of the localisation service.
  std::string language;

  // Size of the text as it would be drawn (design pixels).
  Vector2 PreferredSize();
  void Render(RenderContext& ctx, float alpha) override;
  // The texture of the last drawing (null before the first) and its size in design pixels.
  SDL_Texture* renderedTexture() const { return texture_; }
  Vector2 renderedSize() const { return textureSize_; }

 private:
  TextStyle Style(float windowScale, int wrapPixels) const;
  std::string text_;
  SDL_Texture* texture_ = nullptr;
  std::string renderedKey_;
  Vector2 textureSize_;  // in design pixels
};

}  // namespace tisa::engine

#include "engine/ui/localized_text.h"  // the component that fills a Text from the string tables
