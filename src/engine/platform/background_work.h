#pragma once
// Work that runs beside the frame loop (loading a library, rasterising a picture) and that
// quitting must never wait for. Such work holds a BackgroundWork mark while it runs; when the
// game ends and a mark is still held, the program ends the process at once (its files are
// already written whole) instead of letting the C library's teardown wait for the loader.

#include <atomic>

namespace tisa::engine {

class BackgroundWork {
 public:
  BackgroundWork() { Count().fetch_add(1); }
  ~BackgroundWork() { Count().fetch_sub(1); }
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // How many marks are held now.
  static int Running() { return Count().load(); }

 private:
  static std::atomic<int>& Count() {
    static std::atomic<int> count{0};
    return count;
  }
};

}  // namespace tisa::engine
