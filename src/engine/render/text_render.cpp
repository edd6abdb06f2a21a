#include "engine/render/text_render.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/ttf_api.h"

namespace tisa::engine {
namespace {

constexpr int kMaxSurfaceSide = 16384;

bool IsSpace(char32_t ch) { return ch == U' ' || ch == U'\t' || ch == 0x3000; }

// Characters a line must not start with, and ones it must not end with.
bool IsClosing(char32_t ch) {
  static constexpr std::u32string_view closing =
      U"、。，．：；？！）」』】〉》〕〗〙〛ー～…‥・々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)]}%”’";
  return closing.find(ch) != std::u32string_view::npos;
}
bool IsOpening(char32_t ch) {
  static constexpr std::u32string_view opening = U"（「『【〈《〔〖〘〚([{“‘";
  return opening.find(ch) != std::u32string_view::npos;
}

// May a line break between `before` and `after` without a space?
bool MayBreakBetween(char32_t before, char32_t after) {
  if (!IsBreakAnywhere(before) && !IsBreakAnywhere(after)) return false;
  return !IsClosing(after) && !IsOpening(before);
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Copies a glyph picture's coverage onto the target: the target keeps the brighter alpha
// of the two, so neighbouring runs never darken each other's edges.
void MergeCoverage(SDL_Surface* target, SDL_Surface* glyphs, int x, int y) {
  SurfacePtr converted;
  if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return;
    glyphs = converted.get();
  }
  for (int row = 0; row < glyphs->h; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= target->h) continue;
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + row * glyphs->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch);
    for (int col = 0; col < glyphs->w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= target->w) continue;
      Uint32 a = src[col] >> 24;
      if (a > (dst[tx] >> 24)) dst[tx] = (dst[tx] & 0x00FFFFFFu) | (a << 24);
    }
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    char32_t ch = extra == 0 ? byte : byte & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      ch = (ch << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || ch < kMin[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    out += ch;
    i += extra + 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t ch : text) AppendUtf8(out, ch);
  return out;
}

bool IsBreakAnywhere(char32_t ch) {
  return (ch >= 0x2E80 && ch <= 0x2FFF) ||   // radicals
         (ch >= 0x3000 && ch <= 0x30FF) ||   // CJK punctuation, kana
         (ch >= 0x3100 && ch <= 0x312F) || (ch >= 0x31F0 && ch <= 0x31FF) ||
         (ch >= 0x3400 && ch <= 0x4DBF) || (ch >= 0x4E00 && ch <= 0x9FFF) ||  // Han
         (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF00 && ch <= 0xFF60) ||
         (ch >= 0x20000 && ch <= 0x3FFFF);
}

TTF_Font* TextRenderer::FontFor(FontFace face, int pixelSize) {
  if (TTF_Font* font = fonts_.Font(face, pixelSize)) return font;
  for (FontFace other : FontLibrary::FallbackOrder(face))
    if (TTF_Font* font = fonts_.Font(other, pixelSize)) return font;
  return nullptr;
}

int TextRenderer::Advance(FontFace primary, char32_t ch, int pixelSize) {
  TTF_Font* font = FontFor(fonts_.FaceFor(primary, ch), pixelSize);
  int advance = 0;
  if (!font || Ttf().TTF_GlyphMetrics32(font, static_cast<Uint32>(ch), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
    return 0;
  return advance;
}

// The last place inside `line` where it may break (the line would end before that index),
// or npos.
static size_t LastBreak(const std::u32string& line) {
  for (size_t k = line.size(); k-- > 1;) {
    if (IsSpace(line[k - 1]) && !IsSpace(line[k])) return k;
    if (!IsSpace(line[k - 1]) && MayBreakBetween(line[k - 1], line[k])) return k;
  }
  return std::u32string::npos;
}

std::vector<std::u32string> TextRenderer::Lines(std::string_view text, const TextStyle& style) {
  std::u32string all;
  for (char32_t ch : DecodeUtf8(text)) {
    if (ch == U'\t') all += U"    ";
    else if (ch == U'\n' || ch >= 0x20) all += ch;  // other control characters draw nothing
  }
  FontFace primary = FontLibrary::FaceForLanguage(style.language);
  std::vector<std::u32string> lines;
  size_t start = 0;
  while (true) {
    size_t end = all.find(U'\n', start);
    std::u32string paragraph = all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
    if (style.wrapWidth <= 0) {
      lines.push_back(std::move(paragraph));
    } else {
      WrapParagraph(paragraph, primary, style, lines);
    }
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

void TextRenderer::WrapParagraph(const std::u32string& paragraph, FontFace primary, const TextStyle& style,
                                 std::vector<std::u32string>& lines) {
  // Greedy fill: when a character overflows the width, the line ends at the last place it
  // may break, or the word is cut when it has none. Spaces at a break are dropped.
  std::u32string line;
  int width = 0;
  bool wrapped = false;
  auto measure = [&](const std::u32string& s) {
    int w = 0;
    for (char32_t c : s) w += Advance(primary, c, style.pixelSize);
    return w;
  };
  for (char32_t ch : paragraph) {
    if (line.empty() && wrapped && IsSpace(ch)) continue;
    int advance = Advance(primary, ch, style.pixelSize);
    while (!line.empty() && !IsSpace(ch) && width + advance > style.wrapWidth) {
      size_t cut = MayBreakBetween(line.back(), ch) || IsSpace(line.back()) ? line.size() : LastBreak(line);
      if (cut == std::u32string::npos) cut = line.size();
      std::u32string head = line.substr(0, cut);
      while (!head.empty() && IsSpace(head.back())) head.pop_back();
      lines.push_back(std::move(head));
      line.erase(0, cut);
      while (!line.empty() && IsSpace(line.front())) line.erase(0, 1);
      width = measure(line);
      wrapped = true;
    }
    if (line.empty() && wrapped && IsSpace(ch)) continue;
    line += ch;
    width += advance;
  }
  while (!line.empty() && IsSpace(line.back())) line.pop_back();
  lines.push_back(std::move(line));
}

std::vector<TextRenderer::Run> TextRenderer::Runs(std::u32string_view line, FontFace primary) {
  std::vector<Run> runs;
  for (char32_t ch : line) {
    FontFace face = IsSpace(ch) && !runs.empty() ? runs.back().face : fonts_.FaceFor(primary, ch);
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text += ch;
  }
  return runs;
}

int TextRenderer::LineWidth(std::u32string_view line, const TextStyle& style) {
  int total = 0;
  for (const Run& run : Runs(line, FontLibrary::FaceForLanguage(style.language))) {
    TTF_Font* font = FontFor(run.face, style.pixelSize);
    int w = 0;
    if (font && Ttf().TTF_SizeUTF8(font, EncodeUtf8(run.text).c_str(), &w, nullptr) == 0) total += w;
  }
  return total;
}

TextRenderer::Layout TextRenderer::Arrange(std::string_view text, const TextStyle& style) {
  Layout layout;
  layout.font = FontFor(FontLibrary::FaceForLanguage(style.language), style.pixelSize);
  if (!layout.font || text.empty()) return layout;
  layout.lines = Lines(text, style);
  for (const auto& line : layout.lines) {
    layout.widths.push_back(LineWidth(line, style));
    layout.size.width = std::max(layout.size.width, layout.widths.back());
  }
  if (style.wrapWidth > 0) layout.size.width = style.wrapWidth;
  layout.size.lines = static_cast<int>(layout.lines.size());
  layout.skip = static_cast<int>(std::lround(Ttf().TTF_FontLineSkip(layout.font) * std::max(0.0f, style.lineSpacing)));
  layout.size.height = layout.skip * (layout.size.lines - 1) + Ttf().TTF_FontHeight(layout.font);
  return layout;
}

TextSize TextRenderer::Measure(std::string_view text, const TextStyle& style) { return Arrange(text, style).size; }

void TextRenderer::DrawLine(SDL_Surface* target, std::u32string_view line, const TextStyle& style, int x,
                            int baseline) {
  for (const Run& run : Runs(line, FontLibrary::FaceForLanguage(style.language))) {
    TTF_Font* font = FontFor(run.face, style.pixelSize);
    if (!font) continue;
    std::string utf8 = EncodeUtf8(run.text);
    int w = 0;
    Ttf().TTF_SizeUTF8(font, utf8.c_str(), &w, nullptr);
    bool blank = std::all_of(run.text.begin(), run.text.end(), IsSpace);
    if (!blank) {
      SurfacePtr glyphs(Ttf().TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
      if (glyphs) MergeCoverage(target, glyphs.get(), x, baseline - Ttf().TTF_FontAscent(font));
    }
    x += w;
  }
}

SurfacePtr TextRenderer::Render(std::string_view text, const TextStyle& style) {
  Layout layout = Arrange(text, style);
  const TextSize& size = layout.size;
  if (size.width <= 0 || size.height <= 0) return nullptr;
  if (size.width > kMaxSurfaceSide || size.height > kMaxSurfaceSide) {
    LogWarning("text too large to draw (" + std::to_string(size.width) + " x " + std::to_string(size.height) + ")");
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    LogWarning(std::string("text surface failed: ") + SDL_GetError());
    return nullptr;
  }
  // Transparent pixels carry the text colour so a filtered texture shows no dark fringe.
  Uint32 clear = (Uint32{style.color.r} << 16) | (Uint32{style.color.g} << 8) | style.color.b;
  SDL_FillRect(surface.get(), nullptr, clear);

  int baseline = Ttf().TTF_FontAscent(layout.font);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    int width = layout.widths[i];
    int x = style.align == TextAlign::Left ? 0
            : style.align == TextAlign::Center ? (size.width - width) / 2
                                               : size.width - width;
    DrawLine(surface.get(), layout.lines[i], style, x, baseline);
    baseline += layout.skip;
  }
  if (style.color.a != 255) {
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    int count = surface->pitch / 4 * surface->h;
    for (int i = 0; i < count; ++i) {
      Uint32 a = (pixels[i] >> 24) * style.color.a / 255;
      pixels[i] = (pixels[i] & 0x00FFFFFFu) | (a << 24);
    }
  }
  return surface;
}

}  // namespace tisa::engine
