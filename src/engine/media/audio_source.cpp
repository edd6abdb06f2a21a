#include "engine/media/audio_source.h"

namespace tisa::engine {

void AudioSource::Play() {
  AudioSystem& audio = AudioSystem::Shared();
  if (sound_) audio.Stop(sound_);
  sound_ = clip.empty() ? SoundHandle{} : audio.Play(clip, outputGroup, loop, volume);
}

void AudioSource::PlayOneShot(std::string_view path) { AudioSystem::Shared().Play(path, outputGroup, false, volume); }

void AudioSource::Stop() {
  if (sound_) AudioSystem::Shared().Stop(sound_);
  sound_ = {};
}

bool AudioSource::isPlaying() const { return sound_ && AudioSystem::Shared().IsPlaying(sound_); }

void AudioSource::SetVolume(float v) {
  volume = v;
  if (sound_) AudioSystem::Shared().SetVolume(sound_, v);
}

void AudioSource::OnEnable() {
  if (playOnAwake && !isPlaying()) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace tisa::engine
