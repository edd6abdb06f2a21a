#pragma once
// The one audio service: clips by resource path ("voice/c1s1_03", "music/title",
// "sound/click"; .ogg or .wav), played on mixer groups whose volumes are parameters in
// decibels, and a stream voice that the video player feeds with decoded sound.
//
// Groups: Music ("MusicVol"), Voice ("VoiceVol"), SFX ("SFXVol"), all under "MasterVol".
// -80 dB is silence, 0 dB full level. Short clips are decoded once and cached (within a
// memory budget); music (clips under "music/") is streamed from its file, one piece at a
// time, so a voice of any length plays over it. When no device can be
// opened, or the driver is SDL's dummy one, the service runs silent and every call still
// works: a sound counts as playing for its clip's length.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tisa::engine {

enum class AudioGroup { Music = 0, Voice = 1, SFX = 2 };
inline constexpr int kAudioGroupCount = 3;

// A loaded clip. Its samples are read on first play with a device.
struct AudioClip {
  ~AudioClip();
  std::string path;            // resource path, as asked for
  std::filesystem::path file;  // the file it came from
  double length = 0;           // seconds
  bool streamed = false;       // music plays from the file
  Mix_Chunk* chunk = nullptr;  // decoded samples of a short clip
  Mix_Music* music = nullptr;  // stream of a streamed clip
  bool loadFailed = false;
};
using ClipPtr = std::shared_ptr<AudioClip>;

// A playing sound; 0 is no sound.
struct SoundHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

struct AudioOptions {
  bool useDummyDevice = false;  // open SDL's dummy driver instead of running silent
  int frequency = 44100;
  int chunkSize = 1024;         // sample frames per mix
  int channels = 32;            // sounds that can play at once
  size_t clipBudgetBytes = 24u << 20;  // decoded clips kept in memory
};

struct AudioFormat {
  int frequency = 44100;
  int channels = 2;  // samples are signed 16-bit, interleaved
};

class AudioSystem;

// The stream voice: whoever holds it pushes interleaved 16-bit samples in the service's
// output format; they play on the stream's group as they arrive. Thread-safe; dropping the
// last reference closes it.
class AudioStream {
 public:
  ~AudioStream();
  // Appends sample frames (OutputFormat().channels samples each); silent service: dropped.
  void Queue(const int16_t* samples, size_t frames);
  // Seconds of sound queued and not yet played.
  double QueuedSeconds() const;
  // Forgets everything queued.
  void Clear();
  void SetVolume(float volume);
  void SetMuted(bool muted);
  bool Muted() const;
  // While paused the voice plays silence and keeps what is queued.
  void SetPaused(bool paused);
  AudioGroup Group() const { return group_; }

 private:
  friend class AudioSystem;
  AudioStream(AudioSystem* owner, AudioGroup group, float volume, int channel, AudioFormat format);
  static void Effect(int channel, void* stream, int length, void* self);
  void Detach();  // the service is shutting down

  mutable std::mutex mutex_;
  AudioSystem* owner_;
  AudioGroup group_;
  float volume_;
  bool muted_ = false;
  bool paused_ = false;
  int channel_;  // -1: silent
  AudioFormat format_;
  std::deque<int16_t> samples_;
};

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The process-wide service.
  static AudioSystem& Shared();

  // Opens the device; false (and a log line) when it runs silent instead.
  bool Init(const AudioOptions& options = {});
  // Stops every sound, closes the device and goes silent; clips are forgotten.
  void Shutdown();
  bool Silent() const { return !open_; }
  AudioFormat OutputFormat() const { return format_; }

  // Sets an exposed volume parameter ("MasterVol", "MusicVol", "VoiceVol", "SFXVol") in
  // dB, clamped to -80..20; false for another name (logged).
  bool SetFloat(std::string_view name, float decibels);
  // Reads one; false for an unknown name.
  bool GetFloat(std::string_view name, float* decibels) const;
  // Linear gain of a level in dB; 0 at -80 dB and below.
  static float DecibelsToGain(float decibels);
  // A group by its name ("Music", "Voice", "SFX"; "BGM" is Music), or nothing.
  static std::optional<AudioGroup> GroupByName(std::string_view name);

  // The clip at a resource path, cached; null when missing or unreadable (logged).
  ClipPtr LoadClip(std::string_view path);

  // Starts a clip on a group; an empty handle when the clip is missing (silence).
  SoundHandle Play(std::string_view clipPath, AudioGroup group, bool loop = false, float volume = 1.0f);
  SoundHandle Play(const ClipPtr& clip, AudioGroup group, bool loop = false, float volume = 1.0f);
  void Stop(SoundHandle sound);
  void StopAll();
  // True while the sound plays (silent: until its length has passed, or forever if looped).
  bool IsPlaying(SoundHandle sound);
  // The sound's own volume, 0..1, under its group's.
  void SetVolume(SoundHandle sound, float volume);

  // A stream voice on a group (see AudioStream); null when every stream voice is taken.
  std::shared_ptr<AudioStream> OpenStream(AudioGroup group, float volume = 1.0f);

  // The clock that times silent sounds (seconds); tests set their own.
  void SetClock(std::function<double()> seconds);

  // Bytes of decoded clips held now.
  size_t DecodedBytes() const;

 private:
  friend class AudioStream;
  struct Voice {
    ClipPtr clip;
    AudioGroup group = AudioGroup::SFX;
    float volume = 1.0f;
    bool loop = false;
    int channel = -1;   // device channel of a decoded clip
    bool music = false; // plays as the streamed music
    double start = 0;   // clock at start (silent service)
  };

  double Now() const;
  float GroupGain(AudioGroup group) const;
  int MixVolume(AudioGroup group, float volume) const;
  void ApplyVolumes();
  bool EnsureLoaded(AudioClip& clip);
  int FreeChannel() const;
  bool VoicePlaying(uint32_t id, const Voice& voice) const;
  void Reap();
  void TrimCache();
  void ReleaseStreamChannel(int channel);

  bool open_ = false;
  bool subsystemStarted_ = false;
  AudioOptions options_;
  AudioFormat format_;
  float decibels_[kAudioGroupCount + 1] = {0, 0, 0, 0};  // groups, then master
  std::map<std::string, ClipPtr, std::less<>> clips_;
  std::map<uint32_t, Voice> voices_;
  std::vector<uint32_t> channelOwner_;
  uint32_t musicOwner_ = 0;
  uint32_t nextId_ = 1;
  std::vector<bool> streamChannelBusy_;
  std::vector<std::weak_ptr<AudioStream>> streams_;
  std::vector<uint8_t> silence_;
  Mix_Chunk* silenceChunk_ = nullptr;
  std::function<double()> clock_;
};

}  // namespace tisa::engine
