#include "menus/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/manager.h"
#include "game/scene_names.h"

namespace tisa::menus {
using engine::AudioGroup;
using engine::AudioSystem;
using engine::Log;
using engine::LogWarning;
namespace scene = game::scene;

std::string SoundDataBase::Clip(std::string_view slot) const {
  auto it = clips.find(slot);
  if (it == clips.end() || it->second.empty()) {
    LogWarning("music slot '" + std::string(slot) + "' is empty");
    return {};
  }
  return it->second;
}

void SoundDataBase::FillStandard() {
  static const char* slots[] = {"title",   "mainmenu", "credit",   "selectChapter", "chapter1", "chapter2",
                                "chapter3", "chapter4", "chapter5", "chapter6",      "chapter7", "chapter8",
                                "chapter9", "selectBonus", "Bonus", "DLC1",          "DLC2",     "DLC3",
                                "infinityMode"};
  for (const char* s : slots) clips[s] = std::string("music/") + s;
  for (const std::string& list : StoryListOrder()) clips["_Audio_" + list] = "music/_Audio_" + list;
  storyLists.clear();
  std::vector<std::string> unknown;
  if (auto text = engine::LoadTextResource("music/story_lists")) storyLists = ParseStoryLists(*text, &unknown);
  for (const std::string& u : unknown) LogWarning("story_lists: no story clip named '" + u + "'");
}

SoundManager::SoundManager() {
  RegisterMethod("Btn_CreditOpen", [this] { Btn_CreditOpen(); });
  RegisterMethod("Btn_CreditClose", [this] { Btn_CreditClose(); });
  RegisterMethod("Btn_PrologueOpen", [this] { Btn_PrologueOpen(); });
  RegisterMethod("Btn_PrologueClose", [this] { Btn_PrologueClose(); });
}

void SoundManager::Awake() {
  if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->loop = true;
  audioSource->outputGroup = AudioGroup::Music;
  if (soundDataBase) {
    if (auto g = AudioSystem::GroupByName(soundDataBase->BGM)) audioSource->outputGroup = *g;
  }
}

const std::string& SoundManager::clip() const {
  static const std::string none;
  return audioSource ? audioSource->clip : none;
}

void SoundManager::Choose(std::string_view slot) {
  if (!soundDataBase || !audioSource) return;
  audioSource->clip = soundDataBase->Clip(slot);
}

void SoundManager::SetStroyBGM() {
  if (!soundDataBase || !audioSource) return;
  game::Manager* m = game::Manager::Instance();
  std::string slot = PickStoryClip(soundDataBase->storyLists, m->currentStory, {});
  if (!slot.empty()) Choose(slot);
}

void SoundManager::InGameBGM() {
  if (auto slot = BoardClipSlot(game::Manager::Instance()->currentStage)) Choose(*slot);
}

void SoundManager::Start() {
  SetStroyBGM();
  const std::string& name = gameObject()->world().activeSceneName();
  if (name == scene::Title) Choose("title");
  else if (name == scene::MainMenu) Choose("mainmenu");
  else if (name == scene::SelectChapter || name == scene::DLCSelectChapter) Choose("selectChapter");
  else if (name == scene::SelectBonus) Choose("selectBonus");
  else if (name == scene::TestSceneKo || name == scene::DLCScene) InGameBGM();
  else if (name == scene::VideoTest) SetStroyBGM();
  if (audioSource && !audioSource->clip.empty()) {
    Log("music: " + audioSource->clip);
    audioSource->Play();
  }
}

void SoundManager::Btn_CreditOpen() {
  Choose("credit");
  if (audioSource && !audioSource->clip.empty()) audioSource->Play();
}

void SoundManager::Btn_CreditClose() {
  Choose("mainmenu");
  if (audioSource && !audioSource->clip.empty()) audioSource->Play();
}

void SoundManager::Btn_PrologueOpen() {
  if (audioSource) audioSource->Stop();
}

void SoundManager::Btn_PrologueClose() {
  if (audioSource && !audioSource->clip.empty()) audioSource->Play();
}

SoundManager* MakeSceneMusic(engine::Transform* parent) {
  engine::GameObject* o = engine::World::Current().CreateObject("SoundManager", parent);
  auto* db = o->AddComponent<SoundDataBase>();
  db->FillStandard();
  o->AddComponent<engine::AudioSource>();
  auto* sm = o->AddComponent<SoundManager>();
  sm->soundDataBase = db;
  return sm;
}

}  // namespace tisa::menus

namespace tisa::menus {

SoundManager* InstallSceneMusic(engine::GameObject& holder) {
  auto* db = holder.AddComponent<SoundDataBase>();
  db->FillStandard();
  if (auto* source = holder.GetComponent<engine::AudioSource>()) source->playOnAwake = false;
  auto* sm = holder.AddComponent<SoundManager>();
  sm->soundDataBase = db;
  return sm;
}

}  // namespace tisa::menus
