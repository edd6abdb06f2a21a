#pragma once
// The endless board scene ("13.TestScenePa", reloaded as "TestScenePa"): the played board of
// Manager.currentStage with the time bar, the stage's code and the count of stages cleared.

#include "engine/core/world.h"
#include "ui/played_board.h"

namespace tisa::endless {

class EndlessPlay;

EndlessPlay* BuildEndlessScene(engine::World& world, const ui::BoardBuilder& boardBuilder);

// "13.TestScenePa" on the real board (built only with the board).
void BuildGameEndlessScene(engine::World& world);

}  // namespace tisa::endless
