#pragma once
// The video decoder behind the video player: opens a movie by resource path
// ("Movie/prologue" -> resources/Movie/prologue.webm, .mp4 or .ogv), decodes it with FFmpeg
// on a worker thread, and hands out the frame due at the current play time as RGBA or IYUV
// pixels. A version number tells the renderer when a new frame arrived, so it uploads each
// frame once. The sound goes to a stream voice of the audio service on a mixer group, and
// the audio track can be muted directly. A missing or broken file is logged and the video
// counts as ended at once, so whoever waits for its end goes on.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/media/audio_system.h"

namespace tisa::engine {

enum class VideoPixelFormat {
  RGBA,  // one plane, bytes R, G, B, A (SDL_PIXELFORMAT_RGBA32)
  IYUV,  // three planes Y, U, V, chroma at half width and height (SDL_PIXELFORMAT_IYUV)
};

struct VideoFrame {
  int width = 0;
  int height = 0;
  VideoPixelFormat format = VideoPixelFormat::RGBA;
  double time = 0;                     // presentation time in seconds
  std::vector<uint8_t> pixels;         // every plane, one after another
  std::array<int, 3> pitch{};          // bytes per row of each plane
  std::array<size_t, 3> offset{};      // start of each plane in `pixels`
  int planes = 1;

  const uint8_t* Plane(int index) const { return pixels.data() + offset[static_cast<size_t>(index)]; }
};

struct VideoOptions {
  VideoPixelFormat format = VideoPixelFormat::RGBA;
  AudioSystem* audio = &AudioSystem::Shared();  // null: the sound is not decoded
  AudioGroup group = AudioGroup::Music;
  float volume = 1.0f;
  bool muted = false;
  // Update waits for the worker until the frame due now has been decoded, so headless runs
  // see every frame at its time; a player on screen lets a late frame show late instead.
  bool waitForFrames = false;
};

class VideoDecoder {
 public:
  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens a movie by resource path; false when it is missing or cannot be decoded (logged,
  // and Ended() is true at once). Opening closes the previous movie. Time starts paused at 0.
  bool Open(std::string_view resourcePath, const VideoOptions& options = {});
  // The same for a file anywhere on disk.
  bool OpenFile(const std::filesystem::path& file, const VideoOptions& options = {});
  // Stops decoding and forgets the movie.
  void Close();

  void Play();
  void Pause();
  bool Playing() const { return playing_; }

  // Advances the play time by `seconds` while playing, takes the frame due now, and raises
  // the end event (once) when the last frame's time has passed.
  void Update(double seconds);

  // The frame on show; empty (width 0) before the first one.
  const VideoFrame& Frame() const { return current_; }
  // Goes up by one with every new frame; 0 before the first one.
  uint64_t FrameVersion() const { return version_; }

  bool Ended() const { return ended_; }
  // Called once, from Update, when the video ends (also when it could not be opened).
  int AddEndListener(std::function<void()> listener);
  void RemoveEndListener(int id);

  double Length() const { return length_; }  // seconds, 0 when unknown
  double Time() const { return time_; }      // play time in seconds
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasAudio() const { return audioIndex_ >= 0; }

  // Mutes the audio track: its packets are skipped, nothing reaches the mixer.
  void SetAudioMuted(bool muted);
  bool AudioMuted() const;
  // Seconds of sound handed to the mixer since the movie was opened, and still queued there.
  double AudioSecondsSent() const;
  double QueuedAudioSeconds() const;

 private:
  struct Decoder;  // FFmpeg state, used by the worker only

  void Worker();
  bool DecodePacket(bool flushing);
  void TakeDueFrames();
  void FinishIfDone();

  std::unique_ptr<Decoder> decoder_;
  std::thread worker_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<VideoFrame> queue_;         // decoded frames not yet shown
  std::vector<std::vector<uint8_t>> spare_;  // pixel buffers to reuse
  bool stop_ = false;
  bool endOfFile_ = false;
  bool audioMuted_ = false;
  double lastFrameEnd_ = 0;
  double audioSent_ = 0;

  VideoOptions options_;
  std::shared_ptr<AudioStream> stream_;
  VideoFrame current_;
  uint64_t version_ = 0;
  double time_ = 0;
  double length_ = 0;
  int width_ = 0;
  int height_ = 0;
  int audioIndex_ = -1;
  bool playing_ = false;
  bool ended_ = false;
  bool endRaised_ = false;
  std::map<int, std::function<void()>> endListeners_;
  int nextListener_ = 1;
};

}  // namespace tisa::engine
