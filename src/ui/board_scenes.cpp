#include "ui/board_scenes.h"

#include <memory>

#include "board/board_link.h"
#include "board/board_scene.h"
#include "board/ingame_data.h"
#include "board/little_wall.h"
#include "engine/scene/builders.h"
#include "ui/played_board.h"
#include "ui/tutorial.h"

namespace tisa::ui {

using namespace engine;

namespace {

// Keeps the port alive for as long as the scene.
struct BoardLinkHolder : Component {
  std::unique_ptr<board::BoardLink> link;
};

// What a lesson reads of the real board: the scene's little wall and its doorway.
LessonBoard RealLessonBoard() {
  LessonBoard lesson;
  lesson.littleWall = [] {
    auto* wall = World::Current().FindObjectOfType<board::LittleWall>();
    return wall ? wall->gameObject() : nullptr;
  };
  lesson.littleWallDirection = [] {
    auto* wall = World::Current().FindObjectOfType<board::LittleWall>();
    return wall ? int(wall->myDirection) : -1;
  };
  return lesson;
}

// The board copies a template with World::Instantiate(template, parent); a null parent makes
// a root object.
Template AsBoardTemplate(Prefab<TutorialController> prefab) {
  return [prefab](Transform* parent) -> GameObject* {
    TutorialController* hint = parent ? prefab.Instantiate(Parent(parent)) : prefab.Instantiate(Parent(World::Current()));
    return hint ? hint->gameObject() : nullptr;
  };
}

}  // namespace

board::BoardPort* BuildRealBoard(World& world) {
  // The board's own options (a headless play turns its first-run choice off), without its
  // plain outcome label: the interface shows the pop-ups.
  board::BoardSceneOptions options = board::DefaultBoardSceneOptions();
  options.withOutcomeLabel = false;
  board::BuildBoardScene(world, options);
  auto* holder = world.CreateObject("BoardLink")->AddComponent<BoardLinkHolder>();
  holder->link = std::make_unique<board::BoardLink>(world);
  if (auto* data = world.FindObjectOfType<board::IngameData>()) {
    // The hint hangs on a room at local scale 20 (the room's own units are layout pixels of
    // a 210-pixel cell), so the hand is drawn 9 units wide: about nine tenths of the cell.
    data->tutorialObj = AsBoardTemplate(LessonHintTemplate(TutorialType::c1s1, RealLessonBoard(), {20, 20, 1}, 9));
    data->tutorialObj2 = AsBoardTemplate(LessonHintTemplate(TutorialType::c2s1, RealLessonBoard(), {20, 20, 1}, 9));
  }
  return holder->link.get();
}

void BuildGameBoardScene(World& world) { BuildPlayedBoardScene(world, BuildRealBoard); }

}  // namespace tisa::ui
