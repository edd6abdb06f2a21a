#pragma once
// SDL_image, loaded when the first picture is made rather than when the game starts: the
// Debian build pulls in the JPEG, TIFF, WebP and JXL codecs and their own libraries, which
// would hold up the first frame. Pictures are made on the worker threads, so the loading
// usually happens there too.
//
// Calls go through the loaded table, Img().IMG_Load(...), after ImageLibraryAvailable()
// said yes; without the library every picture is unreadable (logged once).

#include <SDL_image.h>

#define TISA_IMAGE_FUNCTIONS(X) \
  X(IMG_Load)                   \
  X(IMG_LoadSizedSVG_RW)        \
  X(IMG_SavePNG)

namespace tisa::engine {

struct ImageApi {
#define TISA_IMAGE_POINTER(name) decltype(&::name) name = nullptr;
  TISA_IMAGE_FUNCTIONS(TISA_IMAGE_POINTER)
#undef TISA_IMAGE_POINTER
};

// The loaded table, or null (logged once). Thread-safe; the library loads on the first call.
const ImageApi* ImageLibrary();
inline bool ImageLibraryAvailable() { return ImageLibrary() != nullptr; }
inline const ImageApi& Img() { return *ImageLibrary(); }

}  // namespace tisa::engine
