#pragma once
// Pixels for sprites. SVG pictures are rasterised at the size they are drawn (rounded up to
// a size step, so a pulsing picture does not rasterise every frame) and kept; PNG pictures
// are loaded once. What is kept stays within a byte budget: once over it, the pictures left
// longest undrawn go first (never one drawn or asked for in the last frames), so a long
// session through every scene and window size holds about one scene's pictures. Large SVG pictures are also kept on disk (keyed by file, date and size)
// because rasterising a full-screen landscape takes a fifth of a second. Outside tests the
// rasterising runs on worker threads and a picture appears when it is ready.

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/sprite.h"

namespace tisa::engine {

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::filesystem::path diskCache, bool synchronous);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The texture to draw `sprite` at about `pixelWidth` x `pixelHeight` window pixels. While a
  // better one is being made, an older size may be returned, or null.
  SDL_Texture* Get(const Sprite& sprite, float pixelWidth, float pixelHeight);
  // Starts making a picture ahead of time (for example a background during a loading screen).
  void Prefetch(const Sprite& sprite, float pixelWidth, float pixelHeight);
  // Is a picture good enough for this size ready (made, or known to be broken)?
  bool IsReady(const Sprite& sprite, float pixelWidth, float pixelHeight) const;
  // Turns finished pictures into textures (main thread, once per frame). Uploads stop after
  // `budgetMs` of this frame (at least one is made), so a scene switch that brings many large
  // pictures does not hold one frame up; the rest follow in the next frames.
  void Pump(double budgetMs = 4.0);
  // Waits for every queued picture and pumps it.
  void WaitIdle();
  size_t textureCount() const { return textures_.size(); }
  // Bytes of pixels held by the kept textures.
  size_t textureBytes() const { return bytes_; }
  // The most the kept textures may hold before the least recently drawn go; pictures drawn
  // in the last few frames are kept even over it (a scene larger than the budget still draws).
  void SetBudget(size_t bytes) { budget_ = bytes; }
  static constexpr size_t kDefaultBudget = 24u << 20;
  // Lets go every picture not drawn or asked for since `frame` (a scene that has replaced
  // another and drawn for a while no longer needs the old one's pictures).
  void LetGoUnusedSince(uint64_t frame);
  // Counts frames (calls of Pump).
  uint64_t frame() const { return frame_; }
  // Frees every texture (a window size change or a scene change can call it).
  void Clear();

  // The pixel size step for a wanted size (exposed for tests).
  static int StepSize(float pixels);
  // Deletes the oldest files of the disk cache until it holds at most `maxBytes` (done once a
  // run, on a worker).
  static void TrimDiskCache(const std::filesystem::path& folder, uintmax_t maxBytes);

 private:
  struct Key {
    std::string file;
    int width;
    bool operator<(const Key& o) const { return file != o.file ? file < o.file : width < o.width; }
  };
  struct Job {
    Key key;
    int height;
    bool svg;
    SDL_Surface* result = nullptr;
  };
  // What the workers share with the cache. The workers hold it too and are never joined: a
  // cache that goes (the game quits) tells them to stop, and a picture still being made is
  // dropped by its worker when it is done, so quitting never waits for a large picture.
  struct Queue {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> jobs;
    std::vector<Job> done;
    int busy = 0;
    bool stopping = false;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: the picture is broken (remembered, not retried)
    size_t bytes = 0;
    mutable uint64_t lastUse = 0;  // the frame it was last drawn or asked for
  };
  SDL_Texture* Find(const std::string& file, int width) const;
  SDL_Texture* Use(const Entry& entry) const;
  void Upload(double budgetMs);
  void Keep(const Key& key, SDL_Texture* texture, size_t bytes);
  void Trim();
  void Request(const Sprite& sprite, int width, int height);
  static SDL_Surface* Rasterise(const Job& job, const std::filesystem::path& diskCache);
  static std::filesystem::path DiskPath(const Job& job, const std::filesystem::path& diskCache);
  static void WorkerLoop(std::shared_ptr<Queue> queue, std::filesystem::path diskCache, bool trimsDisk);

  SDL_Renderer* renderer_;
  std::filesystem::path diskCache_;
  bool synchronous_;
  std::map<Key, Entry> textures_;
  size_t bytes_ = 0;
  size_t budget_ = kDefaultBudget;
  uint64_t frame_ = 0;  // counts Pump calls
  std::map<Key, bool> pending_;
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace tisa::engine
