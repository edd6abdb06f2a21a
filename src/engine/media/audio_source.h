#pragma once
// A sound source on a scene object: a clip by resource path played on a mixer group, once
// or looped. It stops when its object goes inactive or is destroyed.

#include <string>

#include "engine/media/audio_system.h"
#include "engine/core/component.h"

namespace tisa::engine {

class AudioSource : public Component {
 public:
  std::string clip;  // resource path ("music/title", "sound/click", "voice/c1s1_03")
  AudioGroup outputGroup = AudioGroup::SFX;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;

  // Plays `clip` from its start (a playing sound of this source stops first).
  void Play();
  // Sets the clip and plays it.
  void Play(std::string path) {
    clip = std::move(path);
    Play();
  }
  // Plays a clip over whatever this source plays, without stopping it.
  void PlayOneShot(std::string_view path);
  void Stop();
  bool isPlaying() const;
  void SetVolume(float v);

  void OnEnable() override;
  void OnDisable() override;

 private:
  SoundHandle sound_;
};

// The mixer with its exposed volume parameters ("MusicVol", "VoiceVol", "SFXVol",
// "MasterVol", in dB; -80 is silence).
class AudioMixer {
 public:
  bool SetFloat(std::string_view name, float decibels) { return AudioSystem::Shared().SetFloat(name, decibels); }
  bool GetFloat(std::string_view name, float* decibels) const { return AudioSystem::Shared().GetFloat(name, decibels); }
};

}  // namespace tisa::engine
