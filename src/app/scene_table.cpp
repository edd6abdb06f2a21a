#include "app/scene_table.h"

#include "app/placeholder_scene.h"
#include "blockslide/dlc_scene.h"
#include "endless/endless_scene.h"
#include "engine/scene/scene_registry.h"
#include "game/scene_names.h"
#include "menus/menu_scenes.h"
#include "story/story_scenes.h"
#include "ui/board_scenes.h"

namespace tisa::app {

const std::vector<SceneEntry>& SceneTable() {
  static const std::vector<SceneEntry> table = {
      {"01.Title", "opening video", {"02.MainMenu"}},
      {"02.MainMenu", "main menu", {"03.LoadingScene", "07.DLCLoadingScene1", "11.LoadingSceneBonus", "05.VideoTest"}},
      {"03.LoadingScene", "loading screen before the story chapters", {"04.SelectChapter"}},
      {"04.SelectChapter", "story chapter select", {"05.VideoTest", "06.TestSceneKo", "02.MainMenu", "12.LoadingAsync"}},
      {"05.VideoTest",
       "story player",
       {"06.TestSceneKo", "08.DLCScene", "04.SelectChapter", "09.DLCSelectChapter", "10.SelectBonus", "02.MainMenu",
        "13.TestScenePa"}},
      {"06.TestSceneKo", "board of story and bonus stages", {"04.SelectChapter", "10.SelectBonus", "05.VideoTest", "13.TestScenePa"}},
      {"07.DLCLoadingScene1", "loading screen before the block-slide chapters", {"09.DLCSelectChapter"}},
      // The real block-slide board: its ways out (menu, win pop-up) are tested with it.
      {"08.DLCScene", "block-slide board", {}},
      {"09.DLCSelectChapter", "block-slide chapter select", {"08.DLCScene", "05.VideoTest", "02.MainMenu", "12.LoadingAsync"}},
      {"10.SelectBonus", "bonus chapter select", {"06.TestSceneKo", "05.VideoTest", "02.MainMenu", "12.LoadingAsync"}},
      {"11.LoadingSceneBonus", "loading screen before the bonus chapters", {"10.SelectBonus"}},
      {"12.LoadingAsync", "loading screen with a target", {"02.MainMenu"}},
      // The real endless board: its ways out (a clear, the lose pop-up) are tested with it.
      {"13.TestScenePa", "endless board", {}},
  };
  return table;
}

void RegisterScenes(engine::SceneRegistry& registry) {
  std::vector<std::string> names(game::scene::kAll.begin(), game::scene::kAll.end());
  names.emplace_back(game::scene::TestScenePaAlias);
  registry.SetAllowedNames(std::move(names));
  for (const SceneEntry& entry : SceneTable()) {
    if (entry.name == game::scene::TestSceneKo) {
      registry.Register(entry.name, ui::BuildGameBoardScene);
      continue;
    }
    if (entry.name == game::scene::TestScenePa) {
      registry.Register(entry.name, endless::BuildGameEndlessScene);
      continue;
    }
    registry.Register(entry.name, [entry](engine::World& world) { BuildPlaceholderScene(world, entry); });
  }
  registry.Register(std::string(game::scene::DLCScene), blockslide::BuildDLCScene);
  registry.Register(std::string(game::scene::Title), story::BuildTitleScene);
  registry.Register(std::string(game::scene::VideoTest), story::BuildStoryScene);
  registry.Alias(std::string(game::scene::TestScenePaAlias), std::string(game::scene::TestScenePa));
  namespace scene = game::scene;
  registry.Register(std::string(scene::MainMenu), menus::BuildMainMenu);
  registry.Register(std::string(scene::SelectChapter), menus::BuildStorySelect);
  registry.Register(std::string(scene::SelectBonus), menus::BuildBonusSelect);
  registry.Register(std::string(scene::DLCSelectChapter), menus::BuildBlockSelect);
  for (std::string_view loading : {scene::LoadingScene, scene::DLCLoadingScene1, scene::LoadingSceneBonus, scene::LoadingAsync})
    registry.Register(std::string(loading), menus::BuildLoadingScene);
}

}  // namespace tisa::app
