#include "stand_in_board.h"

#include "engine/core/log.h"
#include "engine/scene/builders.h"
#include "engine/ui/image.h"
#include "game/manager.h"
#include "puzzle/room_rules.h"
#include "puzzle/room_stage_reader.h"

namespace tisa::ui::test {

using namespace engine;

puzzle::RoomStage StandInBoard::Load(const std::string& path) {
  auto read = puzzle::load_room_stage(path);
  if (!read.value) {
    Log("stand-in board: cannot read " + path + ": " + read.error);
    return {};
  }
  return *read.value;
}

StandInBoard* StandInBoard::Build(World& world, const puzzle::RoomStage& stage) {
  MakeCamera(world, Color::Hex(0xe9dcc0));
  GameObject* canvas = MakeCanvas(world, "Canvas");
  GameObject* holder = MakeObject(world, "StandInBoard");
  auto* board = holder->AddComponent<StandInBoard>();
  board->stage_ = stage;
  board->state_ = stage.initial;
  board->canvas_ = canvas;
  board->busy = buildBusy;
  int w = std::max(1, stage.width), h = std::max(1, stage.height);
  board->cellSize_ = std::min(1400.0f / float(w), 660.0f / float(h));
  for (int cell = 0; cell < stage.cell_count(); ++cell) {
    Vector2 at = board->CellScreenCentre(cell);
    Image* panel = MakePanel(canvas, "Cell " + std::to_string(cell),
                             Box::At(at.x - 960, at.y - 540, board->cellSize_ - 8, board->cellSize_ - 8), Color::Hex(0xcdb58c));
    panel->raycastTarget = false;
    board->cells_.emplace_back(panel->gameObject());
  }
  GameObject* heroine = world.CreateObject("Tisa");
  heroine->SetTag("Player");
  board->heroine_ = heroine;
  board->Dress();
  return board;
}

void StandInBoard::Start() {
  game::Manager::Instance()->mapLoadEvent.Invoke(game::StarThresholds{stage_.start3, stage_.start2});
}

void StandInBoard::Dress() {
  for (int cell = 0; cell < int(cells_.size()); ++cell) {
    if (!cells_[size_t(cell)]) continue;
    auto* image = cells_[size_t(cell)]->GetComponent<Image>();
    bool room = state_.has_room(cell);
    bool goal = room && stage_.kind_at(state_, cell).goal;
    image->color = !room ? Color::Hex(0x8c7a5a) : goal ? Color::Hex(0xe0a526) : Color::Hex(0xf4ead5);
  }
  int at = HeroineCell();
  if (heroine_ && at >= 0 && cells_[size_t(at)]) heroine_->transform()->SetParent(cells_[size_t(at)]->transform(), false);
}

bool StandInBoard::Play(const puzzle::RoomMove& move) {
  if (!input_ || busy) return false;
  puzzle::RoomMoveResult result = puzzle::apply(stage_, state_, move);
  if (result.outcome == puzzle::MoveOutcome::Refused) return false;
  state_ = result.state;
  Dress();
  game::Manager* manager = game::Manager::Instance();
  manager->CalculateCount();
  if (result.outcome == puzzle::MoveOutcome::Cleared) manager->ClearGame();
  if (result.outcome == puzzle::MoveOutcome::Lost) manager->gameOver();
  return true;
}

void StandInBoard::SetState(const puzzle::RoomState& s) {
  state_ = s;
  Dress();
}

bool StandInBoard::DescribeBoard(puzzle::RoomState& out) const {
  if (!describable) return false;
  out = state_;
  return true;
}

int StandInBoard::HeroineCell() const { return state_.find_piece(puzzle::Piece::Heroine); }

GameObject* StandInBoard::CellObject(int cell) const {
  if (cell < 0 || cell >= int(cells_.size())) return nullptr;
  return cells_[size_t(cell)].get();
}

Vector2 StandInBoard::CellScreenCentre(int cell) const {
  int w = std::max(1, stage_.width), h = std::max(1, stage_.height);
  int col = cell % w, row = cell / w;
  float left = 960 - cellSize_ * float(w) / 2, top = 540 + cellSize_ * float(h) / 2;
  return {left + cellSize_ * (float(col) + 0.5f), top - cellSize_ * (float(row) + 0.5f)};
}

GameObject* StandInBoard::LittleWallAt(int cell) const {
  if (cell < 0 || cell >= state_.cell_count() || state_.little_wall(cell) == puzzle::Direction::None) return nullptr;
  return CellObject(cell);
}

Transform* StandInBoard::InterfaceParent() const { return canvas_ ? canvas_->transform() : nullptr; }

}  // namespace tisa::ui::test
