#pragma once
// The game's fonts: four Noto Sans CJK subsets shipped in resources/fonts (Korean, Japanese,
// Simplified and Traditional Chinese faces). Each interface language draws with its own face
// (the Latin, Cyrillic and Vietnamese languages with the Korean one) and falls back, glyph by
// glyph, to the other faces when its own lacks a character. tools/build-fonts rebuilds them.

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tisa::engine {

enum class FontFace { Korean = 0, Japanese = 1, ChineseS = 2, ChineseT = 3 };
inline constexpr int kFontFaceCount = 4;

class FontLibrary {
 public:
  // Faces are read from `fontFolder` (default: the resource folder's fonts/).
  explicit FontLibrary(std::optional<std::filesystem::path> fontFolder = std::nullopt);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The process-wide library the text labels share.
  static FontLibrary& Shared();

  // The face a language draws with; an unknown name draws with the Korean face.
  static FontFace FaceForLanguage(std::string_view language);
  // The faces tried for a character, `primary` first, then the closest relatives.
  static std::array<FontFace, kFontFaceCount> FallbackOrder(FontFace primary);

  // True when the face's file was found and opened (a missing one is logged once).
  bool FaceAvailable(FontFace face);
  // The face at a size in pixels (em height), owned by the library; null when unavailable.
  // A pointer stays valid until 24 other face and size pairs have been asked for.
  TTF_Font* Font(FontFace face, int pixelSize);

  // True when `face` itself has a glyph for `ch`.
  bool FaceHasGlyph(FontFace face, char32_t ch);
  // True when the language's face or one of its fallbacks has a glyph for `ch`.
  bool HasGlyph(std::string_view language, char32_t ch);
  // The face that draws `ch` for text in `primary`: the first in the fallback order that has
  // the glyph, or `primary` (which then draws its missing-glyph box).
  FontFace FaceFor(FontFace primary, char32_t ch);

  // Opens a face on a thread of its own while the caller does other work (the game, while
  // its window opens); the first use of the library waits for it. No other font work may
  // run meanwhile, so call it before any text is made.
  void LoadAhead(FontFace face);

 private:
  void WaitAhead();
  bool Ready();
  struct Face {
    bool tried = false;
    std::vector<unsigned char> data;  // the file, kept for FreeType while fonts are open
    TTF_Font* probe = nullptr;        // a small instance for glyph queries
  };
  bool Load(FontFace face);
  TTF_Font* Open(FontFace face, int pixelSize);

  std::optional<std::filesystem::path> folder_;
  std::array<Face, kFontFaceCount> faces_;
  using Key = std::pair<int, int>;  // face, pixel size
  std::list<std::pair<Key, TTF_Font*>> open_;  // most recently used first
  std::map<Key, std::list<std::pair<Key, TTF_Font*>>::iterator> index_;
  std::once_flag started_;
  bool ttfReady_ = false;
  std::thread ahead_;
};

}  // namespace tisa::engine
