#pragma once
// A shared object opened while the game runs, and its functions looked up by name. The
// engine opens the picture, text, sound and video libraries this way, on first use, so the
// game starts without mapping their codecs. Every failure is logged with what the game goes
// without ("pictures unavailable: cannot load FILE (reason)"), so a player's log says why
// a part of the game is missing.
//
// The object stays open for the rest of the program: the tables of functions taken from it
// are still called while static objects are destroyed at exit.

#include <string>

namespace tisa::engine {

class SharedLibrary {
 public:
  // Opens `file` (a name the dynamic loader searches for); `lost` says what the game goes
  // without when it cannot, and starts each log line.
  SharedLibrary(std::string file, std::string lost);

  bool IsOpen() const { return handle_ != nullptr; }

  // Sets `function` to the function named `name`; false (and logged) when the library
  // is not open or lacks it.
  template <typename Function>
  bool Resolve(Function& function, const char* name) const {
    function = reinterpret_cast<Function>(Symbol(name));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* name) const;

  std::string file_;
  std::string lost_;
  void* handle_ = nullptr;
};

}  // namespace tisa::engine
