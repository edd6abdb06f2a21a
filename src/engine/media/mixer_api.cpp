#include "engine/media/mixer_api.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/background_work.h"

namespace tisa::engine {
namespace {

// The shared object of SDL_mixer 2 (its file name keeps ".so.0" for every 2.x release).
constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

std::unique_ptr<MixerApi> Load() {
  BackgroundWork mark;
  void* h = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    LogWarning(std::string("audio: cannot load ") + kFile + " (" + dlerror() + ")");
    return nullptr;
  }
  auto api = std::make_unique<MixerApi>();
  bool ok = true;
#define TISA_MIXER_RESOLVE(name)                                                  \
  api->name = reinterpret_cast<decltype(api->name)>(dlsym(h, #name));              \
  if (!api->name) {                                                                \
    LogWarning(std::string("audio: " #name " missing from ") + kFile);             \
    ok = false;                                                                    \
  }
  TISA_MIXER_FUNCTIONS(TISA_MIXER_RESOLVE)
#undef TISA_MIXER_RESOLVE
  return ok ? std::move(api) : nullptr;
}

}  // namespace

const MixerApi* MixerLibrary() {
  // Never destroyed: static objects that outlive this one (the shared font library, the
  // audio service) still call through the table while the program ends.
  static const MixerApi* api = Load().release();
  return api;
}

}  // namespace tisa::engine
