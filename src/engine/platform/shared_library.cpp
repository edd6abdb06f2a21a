#include "engine/platform/shared_library.h"

#include <dlfcn.h>

#include <utility>

#include "engine/core/log.h"

namespace tisa::engine {

SharedLibrary::SharedLibrary(std::string file, std::string lost) : file_(std::move(file)), lost_(std::move(lost)) {
  handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    LogWarning(lost_ + ": cannot load " + file_ + " (" + (why ? why : "no reason given") + ")");
  }
}

void* SharedLibrary::Symbol(const char* name) const {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  if (!found) LogWarning(lost_ + ": " + name + " missing from " + file_);
  return found;
}

}  // namespace tisa::engine
