#include "engine/media/mixer_api.h"

#include <memory>

#include "engine/platform/background_work.h"
#include "engine/platform/shared_library.h"

namespace tisa::engine {
namespace {

// The shared object of SDL_mixer 2 (its file name keeps ".so.0" for every 2.x release).
constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

std::unique_ptr<MixerApi> Load() {
  BackgroundWork mark;  // a quit meanwhile does not wait for the loader
  SharedLibrary library(kFile, "audio");
  if (!library.IsOpen()) return nullptr;
  auto api = std::make_unique<MixerApi>();
  bool ok = true;
#define TISA_RESOLVE(name) ok &= library.Resolve(api->name, #name);
  TISA_MIXER_FUNCTIONS(TISA_RESOLVE)
#undef TISA_RESOLVE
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
