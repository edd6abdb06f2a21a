#include "engine/render/font_library.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/ttf_api.h"
#include "engine/core/resources.h"

namespace tisa::engine {
namespace {

constexpr size_t kOpenFontLimit = 24;
constexpr int kProbeSize = 16;

const char* FaceFile(FontFace face) {
  switch (face) {
    case FontFace::Japanese: return "NotoSansCJKjp-Subset";
    case FontFace::ChineseS: return "NotoSansCJKsc-Subset";
    case FontFace::ChineseT: return "NotoSansCJKtc-Subset";
    default: return "NotoSansCJKkr-Subset";
  }
}

std::optional<std::filesystem::path> FindFaceFile(const std::optional<std::filesystem::path>& folder,
                                                  FontFace face) {
  if (!folder) return FindResource(std::string("fonts/") + FaceFile(face), {".otf", ".ttf"});
  for (const char* ext : {".otf", ".ttf"}) {
    std::filesystem::path file = *folder / (std::string(FaceFile(face)) + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

}  // namespace

FontLibrary::FontLibrary(std::optional<std::filesystem::path> fontFolder) : folder_(std::move(fontFolder)) {}

bool FontLibrary::Ready() {
  // The first call loads SDL_ttf; for the game that is the thread of LoadAhead.
  std::call_once(started_, [this] {
    ttfReady_ = TtfLibraryAvailable() && Ttf().TTF_Init() == 0;
    if (!ttfReady_) LogError(std::string("font engine failed to start: ") + SDL_GetError());
  });
  return ttfReady_;
}

FontLibrary::~FontLibrary() {
  WaitAhead();
  if (!ttfReady_) return;
  for (auto& [key, font] : open_) Ttf().TTF_CloseFont(font);
  for (Face& face : faces_)
    if (face.probe) Ttf().TTF_CloseFont(face.probe);
  Ttf().TTF_Quit();
}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary shared;
  return shared;
}

FontFace FontLibrary::FaceForLanguage(std::string_view language) {
  if (language == "Japanese") return FontFace::Japanese;
  if (language == "ChineseS") return FontFace::ChineseS;
  if (language == "ChineseT") return FontFace::ChineseT;
  return FontFace::Korean;
}

std::array<FontFace, kFontFaceCount> FontLibrary::FallbackOrder(FontFace primary) {
  using F = FontFace;
  switch (primary) {
    case F::Japanese: return {F::Japanese, F::ChineseT, F::ChineseS, F::Korean};
    case F::ChineseS: return {F::ChineseS, F::ChineseT, F::Japanese, F::Korean};
    case F::ChineseT: return {F::ChineseT, F::ChineseS, F::Japanese, F::Korean};
    default: return {F::Korean, F::Japanese, F::ChineseT, F::ChineseS};
  }
}

TTF_Font* FontLibrary::Open(FontFace face, int pixelSize) {
  Face& f = faces_[static_cast<int>(face)];
  SDL_RWops* rw = SDL_RWFromConstMem(f.data.data(), static_cast<int>(f.data.size()));
  TTF_Font* font = rw ? Ttf().TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) LogWarning(std::string("font ") + FaceFile(face) + " failed to open: " + SDL_GetError());
  return font;
}

bool FontLibrary::Load(FontFace face) {
  Face& f = faces_[static_cast<int>(face)];
  if (f.tried) return f.probe != nullptr;
  f.tried = true;
  if (!Ready()) return false;
  auto file = FindFaceFile(folder_, face);
  auto bytes = file ? ReadWholeFile(*file) : std::nullopt;
  if (!bytes || bytes->empty()) {
    LogWarning(std::string("font not found or unreadable: ") + FaceFile(face));
    return false;
  }
  f.data.assign(bytes->begin(), bytes->end());
  f.probe = Open(face, kProbeSize);
  if (!f.probe) f.data.clear();
  return f.probe != nullptr;
}

bool FontLibrary::FaceAvailable(FontFace face) {
  WaitAhead();
  return Load(face);
}

void FontLibrary::LoadAhead(FontFace face) {
  WaitAhead();
  ahead_ = std::thread([this, face] { Load(face); });
}

void FontLibrary::WaitAhead() {
  if (ahead_.joinable()) ahead_.join();
}

TTF_Font* FontLibrary::Font(FontFace face, int pixelSize) {
  WaitAhead();
  if (pixelSize < 1) pixelSize = 1;
  if (!Load(face)) return nullptr;
  Key key{static_cast<int>(face), pixelSize};
  if (auto it = index_.find(key); it != index_.end()) {
    open_.splice(open_.begin(), open_, it->second);
    return it->second->second;
  }
  TTF_Font* font = Open(face, pixelSize);
  if (!font) return nullptr;
  open_.emplace_front(key, font);
  index_[key] = open_.begin();
  if (open_.size() > kOpenFontLimit) {
    Ttf().TTF_CloseFont(open_.back().second);
    index_.erase(open_.back().first);
    open_.pop_back();
  }
  return font;
}

bool FontLibrary::FaceHasGlyph(FontFace face, char32_t ch) {
  WaitAhead();
  if (!Load(face)) return false;
  return Ttf().TTF_GlyphIsProvided32(faces_[static_cast<int>(face)].probe, static_cast<Uint32>(ch)) != 0;
}

bool FontLibrary::HasGlyph(std::string_view language, char32_t ch) {
  for (FontFace face : FallbackOrder(FaceForLanguage(language)))
    if (FaceHasGlyph(face, ch)) return true;
  return false;
}

FontFace FontLibrary::FaceFor(FontFace primary, char32_t ch) {
  for (FontFace face : FallbackOrder(primary))
    if (FaceHasGlyph(face, ch)) return face;
  return primary;
}

}  // namespace tisa::engine
