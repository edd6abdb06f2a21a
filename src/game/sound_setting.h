#pragma once
// The music and voice switches of the settings screen: each is a mixer level (0 dB on,
// -80 dB off) stored as "true"/"false", with an icon showing its state. The sounds keep
// playing; only their group's level changes.

#include "engine/media/audio_system.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/render/sprite.h"

namespace tisa::game {

class SoundSetting : public engine::Component {
 public:
  engine::AudioSystem* lobbyMixer = nullptr;  // null: the shared audio service
  engine::Ref<engine::Image> BGM;
  engine::Ref<engine::Image> Voice;
  engine::SpritePtr offSound;
  engine::SpritePtr onSound;

  void Start() override;
  void Btn_ToggleMusicVolume();
  void Btn_ToggleUIVolume();

 private:
  engine::AudioSystem& Mixer();
  void ApplyStored(const char* key, const char* parameter, const engine::Ref<engine::Image>& icon);
  void Toggle(const char* key, const char* parameter, const engine::Ref<engine::Image>& icon);
  void ShowIcon(engine::Image* icon, bool on);
};

}  // namespace tisa::game
