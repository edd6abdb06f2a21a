#include "engine/render/picture_cache.h"

#include "engine/render/image_api.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/background_work.h"

namespace tisa::engine {
namespace {
constexpr int kDiskCacheMinPixels = 512 * 512;
constexpr uintmax_t kDiskCacheMaxBytes = uintmax_t(256) << 20;
// Pictures drawn this recently are never let go: the frame being drawn and the last few
// (a picture shown every other frame, or asked for by a loading screen, stays).
constexpr uint64_t kKeepFrames = 3;
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path diskCache, bool synchronous)
    : renderer_(renderer), diskCache_(std::move(diskCache)), synchronous_(synchronous) {
  if (synchronous_) return;
  unsigned n = std::max(1u, std::min(3u, std::thread::hardware_concurrency() / 2));
  for (unsigned i = 0; i < n; ++i) std::thread(WorkerLoop, queue_, diskCache_, i == 0).detach();
}

PictureCache::~PictureCache() {
  std::vector<Job> done;
  {
    std::lock_guard lock(queue_->mutex);
    queue_->stopping = true;
    queue_->jobs.clear();
    done.swap(queue_->done);
  }
  queue_->wake.notify_all();
  for (auto& job : done)
    if (job.result) SDL_FreeSurface(job.result);
  Clear();
}

int PictureCache::StepSize(float pixels) {
  int p = int(std::ceil(std::max(1.0f, pixels)));
  int step = p <= 64 ? 8 : p <= 256 ? 32 : p <= 1024 ? 64 : 128;
  return (p + step - 1) / step * step;
}

SDL_Texture* PictureCache::Find(const std::string& file, int width) const {
  // The smallest ready texture at least as wide, else the widest smaller one.
  SDL_Texture* best = nullptr;
  auto it = textures_.lower_bound({file, width});
  if (it != textures_.end() && it->first.file == file) return Use(it->second);
  if (it != textures_.begin()) {
    --it;
    if (it->first.file == file) best = Use(it->second);
  }
  return best;
}

SDL_Texture* PictureCache::Use(const Entry& entry) const {
  entry.lastUse = frame_;
  return entry.texture;
}

SDL_Texture* PictureCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  if (!sprite.isSvg()) {
    auto it = textures_.find({sprite.file(), 0});
    if (it != textures_.end()) return Use(it->second);
    Request(sprite, 0, 0);
    return Find(sprite.file(), 0);
  }
  float aspect = sprite.size().y > 0 ? sprite.size().x / sprite.size().y : 1;
  float want = std::max(std::fabs(pixelWidth), std::fabs(pixelHeight) * aspect);
  int width = StepSize(want);
  if (auto it = textures_.find({sprite.file(), width}); it != textures_.end()) return Use(it->second);
  // A ready texture up to twice as large is good enough.
  auto it = textures_.lower_bound({sprite.file(), width});
  if (it != textures_.end() && it->first.file == sprite.file() && it->first.width <= width * 2) return Use(it->second);
  Request(sprite, width, std::max(1, int(std::lround(width / aspect))));
  return Find(sprite.file(), width);
}

void PictureCache::Prefetch(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  Get(sprite, pixelWidth, pixelHeight);
}

bool PictureCache::IsReady(const Sprite& sprite, float pixelWidth, float pixelHeight) const {
  // Asking counts as a use: a picture prepared for the next scene is not let go meanwhile.
  if (!sprite.isSvg()) {
    auto it = textures_.find({sprite.file(), 0});
    return it != textures_.end() && (Use(it->second), true);
  }
  float aspect = sprite.size().y > 0 ? sprite.size().x / sprite.size().y : 1;
  int width = StepSize(std::max(std::fabs(pixelWidth), std::fabs(pixelHeight) * aspect));
  auto it = textures_.lower_bound({sprite.file(), width});
  bool ready = it != textures_.end() && it->first.file == sprite.file() && it->first.width <= width * 2;
  if (ready) Use(it->second);
  return ready;
}

void PictureCache::Request(const Sprite& sprite, int width, int height) {
  Key key{sprite.file(), width};
  if (pending_.count(key)) return;
  pending_[key] = true;
  Job job{key, height, sprite.isSvg()};
  if (synchronous_) {
    job.result = Rasterise(job, diskCache_);
    queue_->done.push_back(job);
    Upload(1e9);  // within the frame that asked: no frame passes, nothing is let go
    return;
  }
  {
    std::lock_guard lock(queue_->mutex);
    queue_->jobs.push_back(job);
  }
  queue_->wake.notify_one();
}

std::filesystem::path PictureCache::DiskPath(const Job& job, const std::filesystem::path& diskCache) {
  std::error_code ec;
  auto stamp = std::filesystem::last_write_time(job.key.file, ec).time_since_epoch().count();
  auto bytes = std::filesystem::file_size(job.key.file, ec);
  size_t h = std::hash<std::string>{}(job.key.file + "|" + std::to_string(stamp) + "|" + std::to_string(bytes));
  char name[64];
  std::snprintf(name, sizeof name, "%016zx_%dx%d.png", h, job.key.width, job.height);
  return diskCache / name;
}

SDL_Surface* PictureCache::Rasterise(const Job& job, const std::filesystem::path& diskCache) {
  if (!ImageLibraryAvailable()) return nullptr;
  if (!job.svg) {
    SDL_Surface* s = Img().IMG_Load(job.key.file.c_str());
    if (!s) LogWarning("picture unreadable: " + job.key.file + " (" + SDL_GetError() + ")");
    return s;
  }
  bool useDisk = !diskCache.empty() && job.key.width * job.height >= kDiskCacheMinPixels;
  std::filesystem::path disk;
  if (useDisk) {
    disk = DiskPath(job, diskCache);
    std::error_code ec;
    if (std::filesystem::exists(disk, ec))
      if (SDL_Surface* s = Img().IMG_Load(disk.string().c_str())) return s;
  }
  SDL_RWops* rw = SDL_RWFromFile(job.key.file.c_str(), "rb");
  SDL_Surface* s = rw ? Img().IMG_LoadSizedSVG_RW(rw, job.key.width, job.height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) {
    LogWarning("picture unreadable: " + job.key.file);
    return nullptr;
  }
  if (useDisk) {
    std::error_code ec;
    std::filesystem::create_directories(diskCache, ec);
    // Written under a temporary name and renamed, so a half-written file is never read.
    auto tmp = disk;
    tmp += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    if (Img().IMG_SavePNG(s, tmp.string().c_str()) == 0) std::filesystem::rename(tmp, disk, ec);
  }
  return s;
}

void PictureCache::TrimDiskCache(const std::filesystem::path& folder, uintmax_t maxBytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  struct File {
    fs::path path;
    fs::file_time_type written;
    uintmax_t bytes;
  };
  std::vector<File> files;
  uintmax_t total = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    File f{it->path(), it->last_write_time(ec), it->file_size(ec)};
    if (ec) continue;
    total += f.bytes;
    files.push_back(std::move(f));
  }
  if (total <= maxBytes) return;
  // Oldest first: what was made long ago is the least likely to be drawn again.
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written < b.written; });
  for (const File& f : files) {
    if (total <= maxBytes) break;
    if (fs::remove(f.path, ec)) total -= f.bytes;
  }
}

void PictureCache::WorkerLoop(std::shared_ptr<Queue> queue, std::filesystem::path diskCache, bool trimsDisk) {
  // Every window size leaves its own copies of the large pictures on disk; the first worker
  // keeps the folder within bounds once a run, before it takes any picture.
  if (trimsDisk && !diskCache.empty()) TrimDiskCache(diskCache, kDiskCacheMaxBytes);
  for (;;) {
    Job job;
    std::optional<BackgroundWork> mark;
    {
      std::unique_lock lock(queue->mutex);
      queue->wake.wait(lock, [&] { return queue->stopping || !queue->jobs.empty(); });
      if (queue->stopping) return;
      job = queue->jobs.front();
      queue->jobs.pop_front();
      ++queue->busy;
      mark.emplace();  // taken before the cache can see the queue empty
    }
    job.result = Rasterise(job, diskCache);
    mark.reset();
    {
      std::lock_guard lock(queue->mutex);
      --queue->busy;
      if (queue->stopping) {
        // The cache is gone: nobody will upload this picture.
        if (job.result) SDL_FreeSurface(job.result);
      } else {
        queue->done.push_back(job);
      }
    }
    queue->idle.notify_all();
  }
}

void PictureCache::Pump(double budgetMs) {
  ++frame_;
  Upload(budgetMs);
  Trim();
}

void PictureCache::Upload(double budgetMs) {
  std::vector<Job> done;
  {
    std::lock_guard lock(queue_->mutex);
    done.swap(queue_->done);
  }
  const uint64_t start = SDL_GetPerformanceCounter();
  const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
  for (size_t i = 0; i < done.size(); ++i) {
    // Headless runs make every picture in its frame, so that screenshots are exact.
    if (!synchronous_ && i > 0 && double(SDL_GetPerformanceCounter() - start) / ticksPerMs > budgetMs) {
      // Over this frame's budget: the rest wait for the next frame, in order.
      std::lock_guard lock(queue_->mutex);
      queue_->done.insert(queue_->done.begin(), done.begin() + long(i), done.end());
      break;
    }
    Job& job = done[i];
    pending_.erase(job.key);
    if (!job.result) {
      Keep(job.key, nullptr, 0);  // remembered, so a broken picture is not retried
      continue;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, job.result);
    size_t bytes = t ? size_t(job.result->w) * size_t(job.result->h) * 4 : 0;
    SDL_FreeSurface(job.result);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Keep(job.key, t, bytes);
  }
}

void PictureCache::Keep(const Key& key, SDL_Texture* texture, size_t bytes) {
  Entry& e = textures_[key];
  if (e.texture) SDL_DestroyTexture(e.texture);
  bytes_ = bytes_ - e.bytes + bytes;
  e = Entry{texture, bytes, frame_};
}

void PictureCache::LetGoUnusedSince(uint64_t frame) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.texture && it->second.lastUse < frame) {
      SDL_DestroyTexture(it->second.texture);
      bytes_ -= it->second.bytes;
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void PictureCache::Trim() {
  while (bytes_ > budget_) {
    // The picture left undrawn longest; broken ones hold nothing and stay remembered.
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.texture && it->second.lastUse + kKeepFrames <= frame_ &&
          (oldest == textures_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == textures_.end()) return;  // everything left is on show
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    textures_.erase(oldest);
  }
}

void PictureCache::WaitIdle() {
  if (!synchronous_) {
    std::unique_lock lock(queue_->mutex);
    queue_->idle.wait(lock, [&] { return queue_->jobs.empty() && queue_->busy == 0; });
  }
  Pump(1e9);
}

void PictureCache::Clear() {
  for (auto& [k, e] : textures_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  textures_.clear();
  bytes_ = 0;
}

}  // namespace tisa::engine
