#pragma once
// A stand-in board for the interface tests: the puzzle model of a stage behind the BoardPort
// the interface talks to. A move goes through the model's rules; a counted move is counted by
// the manager, a win calls ClearGame and a loss gameOver, as the real board does. It draws a
// plain grid of cells (the screenshots show where marks land) and keeps one object per cell
// with a child tagged "Player" in the heroine's cell, so the lessons have something to hang on.

#include <string>
#include <vector>

#include "board/board_port.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "puzzle/room_move.h"
#include "puzzle/room_stage.h"

namespace tisa::ui::test {

class StandInBoard : public engine::Component, public board::BoardPort {
 public:
  // Builds the camera, the interface canvas and the cells of `stage` into `world`.
  static StandInBoard* Build(engine::World& world, const puzzle::RoomStage& stage);
  // Reads a stage map file (tests/puzzle/data/...) into a stage; an empty stage on failure.
  static puzzle::RoomStage Load(const std::string& path);

  // Plays a move as a player would: refused while input is off or a move runs.
  bool Play(const puzzle::RoomMove& move);
  const puzzle::RoomState& state() const { return state_; }
  void SetState(const puzzle::RoomState& s);
  bool busy = false;        // a move is running (not settled)
  static inline bool buildBusy = false;  // boards built from now on start busy (rooms without state)
  bool describable = true;  // DescribeBoard succeeds

  // --- BoardPort ---
  board::InteractionSpeed speed() const override { return speed_; }
  void SetSpeed(board::InteractionSpeed s) override { speed_ = s; }
  void SetInputEnabled(bool on) override { input_ = on; }
  bool inputEnabled() const override { return input_; }
  const puzzle::RoomStage* stage() const override { return &stage_; }
  bool DescribeBoard(puzzle::RoomState& out) const override;
  bool settled() const override { return !busy; }
  int HeroineCell() const override;
  engine::GameObject* CellObject(int cell) const override;
  engine::Vector2 CellScreenCentre(int cell) const override;
  float CellScreenSize() const override { return cellSize_; }
  engine::GameObject* LittleWallAt(int cell) const override;
  engine::Transform* InterfaceParent() const override;

  void Start() override;

 private:
  void Dress();
  puzzle::RoomStage stage_;
  puzzle::RoomState state_;
  board::InteractionSpeed speed_ = board::InteractionSpeed::Nomal;
  bool input_ = true;
  float cellSize_ = 160;
  std::vector<engine::Ref<engine::GameObject>> cells_;
  engine::Ref<engine::GameObject> canvas_;
  engine::Ref<engine::GameObject> heroine_;
};

}  // namespace tisa::ui::test
