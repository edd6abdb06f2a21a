#pragma once
// SDL_ttf, loaded by the font library on its own thread rather than when the game starts:
// with FreeType, HarfBuzz and GLib it is about 0.75 ms of loading before main, which the
// font thread does while the window opens.
//
// Calls go through the loaded table, Ttf().TTF_SizeUTF8(...), after TtfLibraryAvailable()
// said yes; without the library no text is drawn (logged once).

#include <SDL_ttf.h>

#define TISA_TTF_FUNCTIONS(X)                                                                 \
  X(TTF_CloseFont) X(TTF_FontAscent) X(TTF_FontHeight) X(TTF_FontLineSkip) X(TTF_GlyphIsProvided32) \
  X(TTF_GlyphMetrics32) X(TTF_Init) X(TTF_OpenFontRW) X(TTF_Quit) X(TTF_RenderUTF8_Blended) X(TTF_SizeUTF8)

namespace tisa::engine {

struct TtfApi {
#define TISA_TTF_POINTER(name) decltype(&::name) name = nullptr;
  TISA_TTF_FUNCTIONS(TISA_TTF_POINTER)
#undef TISA_TTF_POINTER
};

// The loaded table, or null (logged once). Thread-safe; the library loads on the first call.
const TtfApi* TtfLibrary();
inline bool TtfLibraryAvailable() { return TtfLibrary() != nullptr; }
inline const TtfApi& Ttf() { return *TtfLibrary(); }

}  // namespace tisa::engine
