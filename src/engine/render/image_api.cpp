#include "engine/render/image_api.h"

#include <memory>

#include "engine/platform/background_work.h"
#include "engine/platform/shared_library.h"

namespace tisa::engine {
namespace {

// The shared object of SDL_image 2 (its file name keeps ".so.0" for every 2.x release).
constexpr const char* kFile = "libSDL2_image-2.0.so.0";

std::unique_ptr<ImageApi> Load() {
  BackgroundWork mark;  // a quit meanwhile does not wait for the loader
  SharedLibrary library(kFile, "pictures unavailable");
  if (!library.IsOpen()) return nullptr;
  auto api = std::make_unique<ImageApi>();
  bool ok = true;
#define TISA_RESOLVE(name) ok &= library.Resolve(api->name, #name);
  TISA_IMAGE_FUNCTIONS(TISA_RESOLVE)
#undef TISA_RESOLVE
  return ok ? std::move(api) : nullptr;
}

}  // namespace

const ImageApi* ImageLibrary() {
  // Never destroyed: static objects that outlive this one (the shared font library, the
  // audio service) still call through the table while the program ends.
  static const ImageApi* api = Load().release();
  return api;
}

}  // namespace tisa::engine
