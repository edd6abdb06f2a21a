#include "engine/media/ffmpeg_api.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/background_work.h"
#include "engine/platform/shared_library.h"

namespace tisa::engine {
namespace {

#define TISA_STR2(x) #x
#define TISA_STR(x) TISA_STR2(x)

// The shared object of each library, by the major version the engine was built against.
const std::map<std::string, std::string>& LibraryFiles() {
  static const std::map<std::string, std::string> files = {
      {"avutil", "libavutil.so." TISA_STR(LIBAVUTIL_VERSION_MAJOR)},
      {"avcodec", "libavcodec.so." TISA_STR(LIBAVCODEC_VERSION_MAJOR)},
      {"avformat", "libavformat.so." TISA_STR(LIBAVFORMAT_VERSION_MAJOR)},
      {"swresample", "libswresample.so." TISA_STR(LIBSWRESAMPLE_VERSION_MAJOR)},
      {"swscale", "libswscale.so." TISA_STR(LIBSWSCALE_VERSION_MAJOR)},
  };
  return files;
}

std::unique_ptr<FfmpegApi> Load() {
  BackgroundWork mark;  // quitting does not wait for the loader
  std::map<std::string, SharedLibrary> libraries;
  for (auto& [lib, file] : LibraryFiles()) {
    auto opened = libraries.try_emplace(lib, file, "video and sound lengths unavailable").first;
    if (!opened->second.IsOpen()) return nullptr;
  }
  auto api = std::make_unique<FfmpegApi>();
  bool ok = true;
#define TISA_FFMPEG_RESOLVE(lib, name) ok &= libraries.at(TISA_STR(lib)).Resolve(api->name, #name);
  TISA_FFMPEG_FUNCTIONS(TISA_FFMPEG_RESOLVE)
#undef TISA_FFMPEG_RESOLVE
  return ok ? std::move(api) : nullptr;
}

}  // namespace

const FfmpegApi* FfmpegLibraries() {
  static std::once_flag once;
  static std::unique_ptr<FfmpegApi> api;
  std::call_once(once, [] { api = Load(); });
  return api.get();
}

}  // namespace tisa::engine
