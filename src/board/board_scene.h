#pragma once
// The room-sliding board scene ("06.TestSceneKo"): camera, background, board window, the
// holders, the room mover and the board builder, which reads the stage named by the
// manager and builds the cells from the room template.

namespace tisa::engine {
class World;
class Transform;
}  // namespace tisa::engine

namespace tisa::board {

class Room;

struct BoardSceneOptions {
  bool withOutcomeLabel = true;  // a plain label for a clear or a loss until the interface shows its pop-ups
  bool firstRunChoice = true;    // the control choice shown on the very first run
};

// The options the registered scene is built with (a headless play of moves turns the
// first-run choice off).
BoardSceneOptions& DefaultBoardSceneOptions();

void BuildBoardScene(engine::World& world, const BoardSceneOptions& options = DefaultBoardSceneOptions());

// The room template: one cell with its movable room and every part hidden.
Room* BuildRoomTemplate(engine::Transform* parent);

}  // namespace tisa::board
