#include "game/sound_setting.h"

#include "engine/platform/settings_store.h"
#include "game/settings_keys.h"

namespace tisa::game {

engine::AudioSystem& SoundSetting::Mixer() {
  return lobbyMixer ? *lobbyMixer : engine::AudioSystem::Shared();
}

void SoundSetting::ShowIcon(engine::Image* icon, bool on) {
  // The icon is optional; without one the level and the stored value still change.
  if (icon) icon->sprite = on ? onSound : offSound;
}

void SoundSetting::Start() {
  ApplyStored(settings::kMusicOn, "MusicVol", BGM);
  ApplyStored(settings::kVoiceOn, "VoiceVol", Voice);
}

void SoundSetting::ApplyStored(const char* key, const char* parameter, const engine::Ref<engine::Image>& icon) {
  if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetString(key, settings::kSwitchDefault);
  std::string value = engine::PlayerPrefs::GetString(key);
  // Any other stored value leaves the level and the icon as they are.
  if (value == "true") {
    Mixer().SetFloat(parameter, settings::kVolumeOnDb);
    ShowIcon(icon.get(), true);
  } else if (value == "false") {
    Mixer().SetFloat(parameter, settings::kVolumeOffDb);
    ShowIcon(icon.get(), false);
  }
}

void SoundSetting::Toggle(const char* key, const char* parameter, const engine::Ref<engine::Image>& icon) {
  std::string value = engine::PlayerPrefs::GetString(key);
  if (value == "true") {
    Mixer().SetFloat(parameter, settings::kVolumeOffDb);
    engine::PlayerPrefs::SetString(key, "false");
    ShowIcon(icon.get(), false);
  } else if (value == "false") {
    Mixer().SetFloat(parameter, settings::kVolumeOnDb);
    engine::PlayerPrefs::SetString(key, "true");
    ShowIcon(icon.get(), true);
  }
}

void SoundSetting::Btn_ToggleMusicVolume() { Toggle(settings::kMusicOn, "MusicVol", BGM); }

void SoundSetting::Btn_ToggleUIVolume() { Toggle(settings::kVoiceOn, "VoiceVol", Voice); }

}  // namespace tisa::game
