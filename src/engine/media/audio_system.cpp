#include "engine/media/audio_system.h"

#include <SDL.h>


#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/media/clip_length.h"
#include "engine/media/ffmpeg_api.h"
#include "engine/media/mixer_api.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tisa::engine {
namespace {

constexpr int kStreamChannels = 2;       // channels 0 and 1 carry stream voices
constexpr double kStreamLimitSeconds = 4;  // a stream never holds more than this
constexpr float kSilenceDb = -80.0f;

constexpr std::string_view kParameterNames[kAudioGroupCount + 1] = {"MusicVol", "VoiceVol", "SFXVol", "MasterVol"};

int ParameterIndex(std::string_view name) {
  for (int i = 0; i <= kAudioGroupCount; ++i)
    if (kParameterNames[i] == name) return i;
  return -1;
}

// Length of a sound file in seconds: from its headers (Ogg Vorbis and WAV, the formats we
// ship), else from its container through FFmpeg; nothing when neither can read it.
std::optional<double> ProbeLength(const std::filesystem::path& file) {
  if (auto length = ReadClipLength(file)) return length;
  if (!FfmpegAvailable()) return std::nullopt;
  AVFormatContext* format = nullptr;
  if (Ff().avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return std::nullopt;
  std::optional<double> length;
  if (Ff().avformat_find_stream_info(format, nullptr) >= 0 && Ff().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0) {
    length = format->duration != AV_NOPTS_VALUE ? static_cast<double>(format->duration) / AV_TIME_BASE : 0.0;
  }
  Ff().avformat_close_input(&format);
  return length;
}

bool DummyDriverRequested() {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  return driver && SDL_strcasecmp(driver, "dummy") == 0;
}

}  // namespace

AudioClip::~AudioClip() {
  if (chunk) Mx().Mix_FreeChunk(chunk);
  if (music) Mx().Mix_FreeMusic(music);
}

// ---- stream voice ----

AudioStream::AudioStream(AudioSystem* owner, AudioGroup group, float volume, int channel, AudioFormat format)
    : owner_(owner), group_(group), volume_(volume), channel_(channel), format_(format) {}

AudioStream::~AudioStream() {
  // Not under the lock: releasing waits for the audio thread, which may be in Effect.
  if (owner_ && channel_ >= 0) owner_->ReleaseStreamChannel(channel_);
}

void AudioStream::Effect(int, void* stream, int length, void* self) {
  auto* me = static_cast<AudioStream*>(self);
  auto* out = static_cast<int16_t*>(stream);
  size_t wanted = static_cast<size_t>(length) / sizeof(int16_t);
  std::lock_guard lock(me->mutex_);
  if (me->paused_) {
    std::fill(out, out + wanted, int16_t{0});
    return;
  }
  size_t have = std::min(wanted, me->samples_.size());
  if (me->muted_) {
    std::fill(out, out + wanted, int16_t{0});
  } else {
    std::copy(me->samples_.begin(), me->samples_.begin() + static_cast<std::ptrdiff_t>(have), out);
    std::fill(out + have, out + wanted, int16_t{0});
  }
  me->samples_.erase(me->samples_.begin(), me->samples_.begin() + static_cast<std::ptrdiff_t>(have));
}

void AudioStream::Queue(const int16_t* samples, size_t frames) {
  std::lock_guard lock(mutex_);
  if (channel_ < 0 || !samples) return;
  size_t count = frames * static_cast<size_t>(format_.channels);
  samples_.insert(samples_.end(), samples, samples + count);
  auto limit = static_cast<size_t>(kStreamLimitSeconds * format_.frequency * format_.channels);
  if (samples_.size() > limit) {
    // The consumer stopped taking sound; drop the oldest rather than grow without end.
    size_t excess = samples_.size() - limit;
    excess -= excess % static_cast<size_t>(format_.channels);
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(excess));
  }
}

double AudioStream::QueuedSeconds() const {
  std::lock_guard lock(mutex_);
  return static_cast<double>(samples_.size()) / (format_.frequency * format_.channels);
}

void AudioStream::Clear() {
  std::lock_guard lock(mutex_);
  samples_.clear();
}

void AudioStream::SetVolume(float volume) {
  int channel = -1;
  AudioSystem* owner = nullptr;
  {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    channel = channel_;
    owner = owner_;
  }
  if (owner && channel >= 0) Mx().Mix_Volume(channel, owner->MixVolume(group_, volume_));
}

void AudioStream::SetMuted(bool muted) {
  std::lock_guard lock(mutex_);
  muted_ = muted;
}

void AudioStream::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

bool AudioStream::Muted() const {
  std::lock_guard lock(mutex_);
  return muted_;
}

void AudioStream::Detach() {
  std::lock_guard lock(mutex_);
  channel_ = -1;
  owner_ = nullptr;
  samples_.clear();
}

// ---- the service ----

AudioSystem::AudioSystem() {
  auto origin = std::chrono::steady_clock::now();
  clock_ = [origin] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
  };
}

AudioSystem::~AudioSystem() { Shutdown(); }

AudioSystem& AudioSystem::Shared() {
  static AudioSystem shared;
  return shared;
}

bool AudioSystem::Init(const AudioOptions& options) {
  if (open_) return true;
  options_ = options;
  if (DummyDriverRequested() && !options.useDummyDevice) {
    Log("audio: dummy driver, running silent");
    return false;
  }
  if (!MixerLibraryAvailable()) {
    LogWarning("audio: no mixer library, running silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("audio: no device, running silent: ") + SDL_GetError());
    return false;
  }
  subsystemStarted_ = true;
  Mx().Mix_Init(MIX_INIT_OGG);
  if (Mx().Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize) != 0) {
    LogWarning(std::string("audio: device would not open, running silent: ") + SDL_GetError());
    Mx().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    return false;
  }
  Uint16 sampleFormat = 0;
  Mx().Mix_QuerySpec(&format_.frequency, &sampleFormat, &format_.channels);
  int channels = std::max(options.channels, kStreamChannels + 1);
  Mx().Mix_AllocateChannels(channels);
  Mx().Mix_ReserveChannels(kStreamChannels);
  channelOwner_.assign(static_cast<size_t>(channels), 0);
  streamChannelBusy_.assign(kStreamChannels, false);
  silence_.assign(static_cast<size_t>(options.chunkSize) * static_cast<size_t>(format_.channels) * 2, 0);
  silenceChunk_ = Mx().Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
  open_ = true;
  Log("audio: device open at " + std::to_string(format_.frequency) + " Hz, " + std::to_string(format_.channels) +
      " channel(s)");
  return true;
}

void AudioSystem::Shutdown() {
  for (auto& weak : streams_)
    if (auto stream = weak.lock()) {
      if (open_ && stream->channel_ >= 0) {
        Mx().Mix_UnregisterAllEffects(stream->channel_);
        Mx().Mix_HaltChannel(stream->channel_);
      }
      stream->Detach();
    }
  streams_.clear();
  voices_.clear();
  clips_.clear();
  musicOwner_ = 0;
  if (open_) {
    Mx().Mix_HaltChannel(-1);
    Mx().Mix_HaltMusic();
    if (silenceChunk_) Mx().Mix_FreeChunk(silenceChunk_);
    silenceChunk_ = nullptr;
    Mx().Mix_CloseAudio();
    Mx().Mix_Quit();
    open_ = false;
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
  channelOwner_.clear();
  streamChannelBusy_.clear();
  format_ = AudioFormat{};
}

bool AudioSystem::SetFloat(std::string_view name, float decibels) {
  int index = ParameterIndex(name);
  if (index < 0) {
    LogWarning("audio: no mixer parameter named " + std::string(name));
    return false;
  }
  decibels_[index] = std::clamp(std::isfinite(decibels) ? decibels : kSilenceDb, kSilenceDb, 20.0f);
  ApplyVolumes();
  return true;
}

bool AudioSystem::GetFloat(std::string_view name, float* decibels) const {
  int index = ParameterIndex(name);
  if (index < 0) return false;
  if (decibels) *decibels = decibels_[index];
  return true;
}

float AudioSystem::DecibelsToGain(float decibels) {
  if (!(decibels > kSilenceDb)) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

std::optional<AudioGroup> AudioSystem::GroupByName(std::string_view name) {
  if (name == "Music" || name == "BGM") return AudioGroup::Music;
  if (name == "Voice") return AudioGroup::Voice;
  if (name == "SFX") return AudioGroup::SFX;
  return std::nullopt;
}

float AudioSystem::GroupGain(AudioGroup group) const {
  return DecibelsToGain(decibels_[static_cast<int>(group)]) * DecibelsToGain(decibels_[kAudioGroupCount]);
}

int AudioSystem::MixVolume(AudioGroup group, float volume) const {
  float gain = std::clamp(GroupGain(group) * std::clamp(volume, 0.0f, 1.0f), 0.0f, 1.0f);
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

void AudioSystem::ApplyVolumes() {
  if (!open_) return;
  for (auto& [id, voice] : voices_) {
    if (voice.music && musicOwner_ == id) Mx().Mix_VolumeMusic(MixVolume(voice.group, voice.volume));
    else if (voice.channel >= 0 && channelOwner_[static_cast<size_t>(voice.channel)] == id)
      Mx().Mix_Volume(voice.channel, MixVolume(voice.group, voice.volume));
  }
  for (auto& weak : streams_)
    if (auto stream = weak.lock()) stream->SetVolume(stream->volume_);
}

double AudioSystem::Now() const { return clock_(); }

void AudioSystem::SetClock(std::function<double()> seconds) {
  if (seconds) clock_ = std::move(seconds);
}

ClipPtr AudioSystem::LoadClip(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto file = FindResource(path, {".ogg", ".wav"});
  if (!file) {
    LogWarning("audio: clip not found: " + std::string(path));
    return nullptr;
  }
  auto length = ProbeLength(*file);
  if (!length) {
    LogWarning("audio: clip unreadable: " + file->string());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::string(path);
  clip->file = *file;
  clip->length = *length;
  // Only music streams: the mixer has one music stream, and a long voice or effect taking it
  // would stop the scene's music. Other clips are decoded, however long.
  clip->streamed = path.substr(0, 6) == "music/";
  clips_.emplace(clip->path, clip);
  return clip;
}

bool AudioSystem::EnsureLoaded(AudioClip& clip) {
  if (clip.loadFailed) return false;
  if (clip.streamed ? clip.music != nullptr : clip.chunk != nullptr) return true;
  if (clip.streamed) {
    clip.music = Mx().Mix_LoadMUS(clip.file.c_str());
  } else {
    clip.chunk = Mx().Mix_LoadWAV(clip.file.c_str());
    if (clip.chunk) clip.length = static_cast<double>(clip.chunk->alen) / (2.0 * format_.channels * format_.frequency);
  }
  if (clip.streamed ? clip.music == nullptr : clip.chunk == nullptr) {
    LogWarning("audio: clip could not be decoded: " + clip.file.string() + ": " + SDL_GetError());
    clip.loadFailed = true;
    return false;
  }
  TrimCache();
  return true;
}

size_t AudioSystem::DecodedBytes() const {
  size_t bytes = 0;
  for (const auto& [path, clip] : clips_)
    if (clip->chunk) bytes += clip->chunk->alen;
  return bytes;
}

void AudioSystem::TrimCache() {
  // Drop decoded clips nobody holds, oldest names first, until the budget fits.
  for (auto it = clips_.begin(); it != clips_.end() && DecodedBytes() > options_.clipBudgetBytes;) {
    if (it->second.use_count() == 1 && it->second->chunk) it = clips_.erase(it);
    else ++it;
  }
}

int AudioSystem::FreeChannel() const {
  for (size_t ch = kStreamChannels; ch < channelOwner_.size(); ++ch)
    if (!Mx().Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  return -1;
}

SoundHandle AudioSystem::Play(std::string_view clipPath, AudioGroup group, bool loop, float volume) {
  return Play(LoadClip(clipPath), group, loop, volume);
}

SoundHandle AudioSystem::Play(const ClipPtr& clip, AudioGroup group, bool loop, float volume) {
  if (!clip) return {};
  Reap();
  Voice voice{clip, group, std::clamp(volume, 0.0f, 1.0f), loop, -1, clip->streamed, Now()};
  uint32_t id = nextId_++;
  // One streamed clip plays at a time: a new one ends the one before, with or without a device.
  if (clip->streamed) std::erase_if(voices_, [](const auto& entry) { return entry.second.music; });
  if (open_) {
    if (!EnsureLoaded(*clip)) return {};
    if (clip->streamed) {
      Mx().Mix_HaltMusic();
      Mx().Mix_VolumeMusic(MixVolume(group, voice.volume));
      if (Mx().Mix_PlayMusic(clip->music, loop ? -1 : 0) != 0) {
        LogWarning("audio: could not play " + clip->path + ": " + SDL_GetError());
        return {};
      }
      musicOwner_ = id;
    } else {
      int channel = FreeChannel();
      if (channel < 0) {
        LogWarning("audio: every channel is busy; " + clip->path + " not played");
        return {};
      }
      Mx().Mix_Volume(channel, MixVolume(group, voice.volume));
      if (Mx().Mix_PlayChannel(channel, clip->chunk, loop ? -1 : 0) < 0) {
        LogWarning("audio: could not play " + clip->path + ": " + SDL_GetError());
        return {};
      }
      voice.channel = channel;
      channelOwner_[static_cast<size_t>(channel)] = id;
    }
  }
  voices_.emplace(id, std::move(voice));
  return SoundHandle{id};
}

bool AudioSystem::VoicePlaying(uint32_t id, const Voice& voice) const {
  if (!open_) return voice.loop || Now() - voice.start < voice.clip->length;
  if (voice.music) return musicOwner_ == id && Mx().Mix_PlayingMusic();
  return voice.channel >= 0 && channelOwner_[static_cast<size_t>(voice.channel)] == id &&
         Mx().Mix_Playing(voice.channel);
}

void AudioSystem::Reap() {
  std::erase_if(voices_, [this](const auto& entry) { return !VoicePlaying(entry.first, entry.second); });
}

bool AudioSystem::IsPlaying(SoundHandle sound) {
  auto it = voices_.find(sound.id);
  if (it == voices_.end()) return false;
  if (VoicePlaying(it->first, it->second)) return true;
  voices_.erase(it);
  return false;
}

void AudioSystem::Stop(SoundHandle sound) {
  auto it = voices_.find(sound.id);
  if (it == voices_.end()) return;
  if (open_) {
    if (it->second.music && musicOwner_ == sound.id) {
      Mx().Mix_HaltMusic();
      musicOwner_ = 0;
    } else if (it->second.channel >= 0 && channelOwner_[static_cast<size_t>(it->second.channel)] == sound.id) {
      Mx().Mix_HaltChannel(it->second.channel);
      channelOwner_[static_cast<size_t>(it->second.channel)] = 0;
    }
  }
  voices_.erase(it);
}

void AudioSystem::StopAll() {
  while (!voices_.empty()) Stop(SoundHandle{voices_.begin()->first});
}

void AudioSystem::SetVolume(SoundHandle sound, float volume) {
  auto it = voices_.find(sound.id);
  if (it == voices_.end()) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

std::shared_ptr<AudioStream> AudioSystem::OpenStream(AudioGroup group, float volume) {
  std::erase_if(streams_, [](const auto& weak) { return weak.expired(); });
  int channel = -1;
  if (open_) {
    for (int ch = 0; ch < kStreamChannels; ++ch)
      if (!streamChannelBusy_[static_cast<size_t>(ch)]) {
        channel = ch;
        break;
      }
    if (channel < 0) {
      LogWarning("audio: every stream voice is taken");
      return nullptr;
    }
  }
  std::shared_ptr<AudioStream> stream(new AudioStream(this, group, std::clamp(volume, 0.0f, 1.0f), channel, format_));
  if (channel >= 0) {
    streamChannelBusy_[static_cast<size_t>(channel)] = true;
    Mx().Mix_Volume(channel, MixVolume(group, stream->volume_));
    Mx().Mix_RegisterEffect(channel, &AudioStream::Effect, nullptr, stream.get());
    Mx().Mix_PlayChannel(channel, silenceChunk_, -1);
  }
  streams_.push_back(stream);
  return stream;
}

void AudioSystem::ReleaseStreamChannel(int channel) {
  if (!open_ || channel < 0 || channel >= kStreamChannels) return;
  Mx().Mix_UnregisterAllEffects(channel);
  Mx().Mix_HaltChannel(channel);
  streamChannelBusy_[static_cast<size_t>(channel)] = false;
}

}  // namespace tisa::engine
