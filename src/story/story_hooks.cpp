#include "story/story_hooks.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/media/audio_source.h"

namespace tisa::story {
namespace {

MusicInstaller& Installer() {
  static MusicInstaller installer;
  return installer;
}

}  // namespace

void SetMusicInstaller(MusicInstaller installer) { Installer() = std::move(installer); }

void InstallMusic(engine::GameObject& holder, std::string_view clip) {
  auto* source = holder.GetComponent<engine::AudioSource>();
  if (!source) source = holder.AddComponent<engine::AudioSource>();
  source->clip = std::string(clip);
  source->outputGroup = engine::AudioGroup::Music;
  source->loop = true;
  source->playOnAwake = true;
  if (Installer()) Installer()(holder);
}

}  // namespace tisa::story

namespace tisa::story {
namespace {
PicturePrefetcher& Prefetcher() {
  static PicturePrefetcher prefetcher;
  return prefetcher;
}
}  // namespace

void SetPicturePrefetcher(PicturePrefetcher prefetcher) { Prefetcher() = std::move(prefetcher); }

bool PrefetchPicture(const engine::Sprite& sprite, float width, float height) {
  return Prefetcher() ? Prefetcher()(sprite, width, height) : true;
}

}  // namespace tisa::story
