#pragma once
// Builders of the menu scenes, registered by the program under their names:
// "02.MainMenu", "03.LoadingScene", "04.SelectChapter", "07.DLCLoadingScene1",
// "09.DLCSelectChapter", "10.SelectBonus", "11.LoadingSceneBonus", "12.LoadingAsync".

#include "engine/core/world.h"

namespace tisa::menus {

void BuildMainMenu(engine::World& world);
void BuildStorySelect(engine::World& world);
void BuildBonusSelect(engine::World& world);
void BuildBlockSelect(engine::World& world);
// The four loading screens; the scene's own name says which.
void BuildLoadingScene(engine::World& world);

}  // namespace tisa::menus
