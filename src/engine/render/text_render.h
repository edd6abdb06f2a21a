#pragma once
// Text into pictures: UTF-8 text laid out in lines (wrapped to a width, aligned left,
// centre or right, with a line spacing) and drawn with the language's font, falling back
// glyph by glyph to the other faces. The result is an ARGB surface the caller turns into a
// texture once and keeps until the text, its style or the language changes.

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font_library.h"

namespace tisa::engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string language = "English";  // picks the face (see FontLibrary)
  int pixelSize = 32;                 // em height in pixels
  SDL_Color color{255, 255, 255, 255};
  TextAlign align = TextAlign::Left;
  int wrapWidth = 0;                  // lines longer than this many pixels wrap; 0: never
  float lineSpacing = 1.0f;           // distance between baselines, times the font's own
};

struct TextSize {
  int width = 0;   // the widest line, or the wrap width when one is set
  int height = 0;
  int lines = 0;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// True for characters between which a line may break without a space (Han, kana, CJK
// punctuation, full-width forms).
bool IsBreakAnywhere(char32_t ch);

class TextRenderer {
 public:
  explicit TextRenderer(FontLibrary& fonts = FontLibrary::Shared()) : fonts_(fonts) {}

  // The lines the text is drawn in (a tab counts as four spaces): breaks at "\n", and, with a wrap width, at spaces
  // (dropped at the break) or between CJK characters; a word wider than the width is cut.
  std::vector<std::u32string> Lines(std::string_view text, const TextStyle& style);
  // The size of the picture Render would make.
  TextSize Measure(std::string_view text, const TextStyle& style);
  // Width in pixels of one line as drawn.
  int LineWidth(std::u32string_view line, const TextStyle& style);
  // The text drawn into a new ARGB8888 surface (transparent background, the style's colour
  // and alpha); null for empty text or when no font could be opened (logged).
  SurfacePtr Render(std::string_view text, const TextStyle& style);

 private:
  struct Layout {
    TTF_Font* font = nullptr;  // the language's own face at the size
    std::vector<std::u32string> lines;
    std::vector<int> widths;
    int skip = 0;  // baseline to baseline
    TextSize size;
  };
  Layout Arrange(std::string_view text, const TextStyle& style);
  struct Run {
    FontFace face;
    std::u32string text;
  };
  void WrapParagraph(const std::u32string& paragraph, FontFace primary, const TextStyle& style,
                     std::vector<std::u32string>& lines);
  std::vector<Run> Runs(std::u32string_view line, FontFace primary);
  TTF_Font* FontFor(FontFace face, int pixelSize);
  int Advance(FontFace primary, char32_t ch, int pixelSize);
  void DrawLine(SDL_Surface* target, std::u32string_view line, const TextStyle& style, int x, int baseline);

  FontLibrary& fonts_;
};

}  // namespace tisa::engine
