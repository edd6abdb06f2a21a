#pragma once
// The board's side of BoardPort: the real board scene seen through the interface's view.

#include "board/board_port.h"

namespace tisa::engine {
class World;
}

namespace tisa::board {

class BoardLink : public BoardPort {
 public:
  explicit BoardLink(engine::World& world) : world_(world) {}

  InteractionSpeed speed() const override;
  void SetSpeed(InteractionSpeed speed) override;
  void SetInputEnabled(bool on) override;
  bool inputEnabled() const override;
  const puzzle::RoomStage* stage() const override;
  bool DescribeBoard(puzzle::RoomState& out) const override;
  bool settled() const override;
  int HeroineCell() const override;
  engine::GameObject* CellObject(int cell) const override;
  engine::Vector2 CellScreenCentre(int cell) const override;
  float CellScreenSize() const override;
  engine::GameObject* LittleWallAt(int cell) const override;
  engine::Transform* InterfaceParent() const override;
  void OnCountedMove(std::function<void()> handler, engine::Component* owner) override;

 private:
  engine::World& world_;
};

}  // namespace tisa::board
