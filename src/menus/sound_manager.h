#pragma once
// Music by scene. SoundDataBase holds the clip slots (resource paths, filled in the scene)
// and the story lists; SoundManager picks one clip when it starts (the scene's own, the
// board's chapter music, or a story's by its name) and plays it on the music group, whose
// level is the music switch of the settings. The credits and the prologue change it through
// four buttons.
//
// For the story player and the title: the program hands their music holders to
// InstallSceneMusic (story::SetMusicInstaller); in "05.VideoTest" the clip listed for
// Manager.currentStory plays (resources/music/story_lists.tsv).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "menus/lobby_rules.h"

namespace tisa::menus {

class SoundDataBase : public engine::Component {
 public:
  // Slots by name ("title", "mainmenu", "chapter3", "_Audio_Title_BGM" ...): clip resource
  // paths. A missing or empty slot plays nothing (logged).
  std::map<std::string, std::string, std::less<>> clips;
  // Output group of the music source.
  std::string BGM = "Music";
  // The story lists ("Title_BGM" -> "C1S1,C9AS").
  std::vector<StoryList> storyLists;

  // The clip of a slot, or empty (logged) when the slot is not filled.
  std::string Clip(std::string_view slot) const;
  // Every slot of the game filled from resources/music, and the story lists read from
  // "music/story_lists".
  void FillStandard();
};

class SoundManager : public engine::Component {
 public:
  engine::Ref<SoundDataBase> soundDataBase;
  engine::Ref<engine::AudioSource> audioSource;

  SoundManager();
  void Awake() override;
  void Start() override;

  void Btn_CreditOpen();
  void Btn_CreditClose();
  void Btn_PrologueOpen();
  void Btn_PrologueClose();

  // The clip chosen (resource path; empty: none).
  const std::string& clip() const;

 private:
  void SetStroyBGM();
  void InGameBGM();
  void Choose(std::string_view slot);
};

// Builds "SoundManager" (a music source, its SoundDataBase with the standard slots) under
// `parent` (null: the scene root). Its clip is chosen when it starts.
SoundManager* MakeSceneMusic(engine::Transform* parent = nullptr);

// Makes a music holder built by another scene (the story player's and the title's: an object
// with an AudioSource on the music group playing the scene's own clip) choose its clip the
// menus' way: the SoundDataBase and SoundManager are added, and the manager plays when it
// starts (a story listed nowhere keeps the holder's clip).
SoundManager* InstallSceneMusic(engine::GameObject& holder);

}  // namespace tisa::menus
