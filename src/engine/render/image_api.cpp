#include "engine/render/image_api.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/background_work.h"

namespace tisa::engine {
namespace {

// The shared object of SDL_image 2 (its file name keeps ".so.0" for every 2.x release).
constexpr const char* kFile = "libSDL2_image-2.0.so.0";

std::unique_ptr<ImageApi> Load() {
  BackgroundWork mark;  // a quit meanwhile does not wait for the loader
  void* h = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    LogWarning(std::string("pictures unavailable: cannot load ") + kFile + " (" + dlerror() + ")");
    return nullptr;
  }
  auto api = std::make_unique<ImageApi>();
  bool ok = true;
#define TISA_IMAGE_RESOLVE(name)                                                  \
  api->name = reinterpret_cast<decltype(api->name)>(dlsym(h, #name));              \
  if (!api->name) {                                                                \
    LogWarning(std::string("pictures unavailable: " #name " missing from ") + kFile); \
    ok = false;                                                                    \
  }
  TISA_IMAGE_FUNCTIONS(TISA_IMAGE_RESOLVE)
#undef TISA_IMAGE_RESOLVE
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
