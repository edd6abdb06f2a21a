#include "ui/board_hint.h"

#include <cmath>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/manager.h"
#include "puzzle/room_solver.h"
#include "puzzle/room_stage.h"
#include "ui/ingame_ui.h"

namespace tisa::ui {

namespace {

const char* ArrowPicture(puzzle::Direction d) {
  switch (d) {
    case puzzle::Direction::Left: return "Image/board/arrow_left";
    case puzzle::Direction::Right: return "Image/board/arrow_right";
    case puzzle::Direction::Up: return "Image/board/arrow_up";
    case puzzle::Direction::Down: return "Image/board/arrow_down";
    default: return "";
  }
}

// A screen point (design pixels from the bottom-left) in the interface canvas' own
// coordinates (from its centre).
engine::Vector2 CanvasPoint(engine::Vector2 screen) {
  return {screen.x - engine::kDesignWidth / 2, screen.y - engine::kDesignHeight / 2};
}

}  // namespace

void BoardHint::Btn_Hint() {
  if (search_) return;  // one search at a time
  if (!board) return;
  if (ui && (ui->ended() || ui->paused())) return;
  if (!board->settled()) {
    engine::Log("hint: the board is moving; ask again when it rests");
    return;
  }
  const puzzle::RoomStage* stage = board->stage();
  puzzle::RoomState now;
  if (!stage || !board->DescribeBoard(now)) {
    engine::Log("hint: the board cannot describe its position");
    return;
  }
  Clear();
  if (ui) ++ui->hintsUsed;
  Show(Answer::Searching, "hint.searching", 0);
  auto search = std::make_shared<Search>();
  search_ = search;
  puzzle::SolveLimits limits;
  limits.max_states = maxStates;
  limits.max_memory_bytes = maxBytes;
  // The worker owns copies of everything it reads; the scene may close before it ends.
  std::thread([search, stage = *stage, now, limits] {
    search->result = puzzle::solve_rooms_from(stage, now, limits);
    search->done.store(true, std::memory_order_release);
  }).detach();
  movesAtAnswer_ = game::Manager::Instance()->moveCount;
}

void BoardHint::Update() {
  engine::World& world = gameObject()->world();
  if (world.input().GetKeyDown(SDLK_h)) Btn_Hint();
  if (search_ && search_->done.load(std::memory_order_acquire)) {
    auto search = std::move(search_);
    search_.reset();
    Finish(search->result);
  }
  if (answer_ == Answer::None || answer_ == Answer::Searching) return;
  // The mark belongs to the position it was found for: a move or the end of the time hides it.
  bool moved = game::Manager::Instance()->moveCount != movesAtAnswer_;
  if (moved || world.time().time >= hideAt_ || (ui && ui->ended())) Clear();
}

void BoardHint::Finish(const puzzle::Solution<puzzle::RoomMove>& result) {
  // An answer for a position the board has left (a move made meanwhile, or the end) is dropped.
  if ((ui && ui->ended()) || game::Manager::Instance()->moveCount != movesAtAnswer_) {
    engine::Log("hint: the board moved during the search; the answer is dropped");
    Clear();
    return;
  }
  engine::Log("hint: " + std::string(puzzle::to_string(result.status)) + " after " +
              std::to_string(result.stats.stored) + " states");
  if (result.status == puzzle::SolveStatus::Solvable && !result.moves.empty()) {
    move_ = result.moves.front();
    engine::Log("hint: " + puzzle::to_string(move_));
    Clear();
    PlaceMark(move_);
    answer_ = Answer::Move;
    hideAt_ = gameObject()->world().time().time + showSeconds;
  } else if (result.status == puzzle::SolveStatus::Unsolvable) {
    Show(Answer::NoWay, "hint.giveup", giveUpSeconds);
    if (restartButton) restartButton->SetActive(true);
  } else {
    Show(Answer::GaveUp, "hint.none", showSeconds);
  }
}

void BoardHint::Show(Answer answer, const char* key, float seconds) {
  answer_ = answer;
  if (messagePanel) messagePanel->SetActive(true);
  if (message) {
    message->key = key;
    message->Refresh();
  }
  hideAt_ = gameObject()->world().time().time + seconds;
  movesAtAnswer_ = game::Manager::Instance()->moveCount;
}

void BoardHint::PlaceMark(const puzzle::RoomMove& move) {
  if (!board) return;
  engine::Vector2 centre = CanvasPoint(board->CellScreenCentre(move.cell));
  float side = CellSide();
  if (move.kind == puzzle::RoomMove::Kind::DoublePress) {
    if (doubleMark) {
      engine::RectTransform* rect = doubleMark->gameObject()->rectTransform();
      rect->SetAnchoredPosition(centre);
      rect->SetSizeDelta({side * 0.8f, side * 0.8f});
      doubleMark->gameObject()->SetActive(true);
    }
    return;
  }
  if (!arrow) return;
  // The arrow picture covers the whole room and draws its arrow near the side the room
  // slides towards, as the board's own arrows do.
  engine::RectTransform* rect = arrow->gameObject()->rectTransform();
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta({side, side});
  arrow->SetSprite(ArrowPicture(move.dir));
  arrow->gameObject()->SetActive(true);
}

float BoardHint::CellSide() const {
  // The step between two neighbouring cells' centres is the cell as drawn, whatever scale the
  // board's window has; a one-cell board asks the board.
  const puzzle::RoomStage* stage = board->stage();
  if (stage && stage->width > 1) return std::abs(board->CellScreenCentre(1).x - board->CellScreenCentre(0).x);
  if (stage && stage->height > 1)
    return std::abs(board->CellScreenCentre(stage->width).y - board->CellScreenCentre(0).y);
  return board->CellScreenSize();
}

void BoardHint::Clear() {
  answer_ = search_ ? Answer::Searching : Answer::None;
  if (arrow) arrow->gameObject()->SetActive(false);
  if (doubleMark) doubleMark->gameObject()->SetActive(false);
  if (restartButton) restartButton->SetActive(false);
  if (messagePanel && !search_) messagePanel->SetActive(false);
}

void BoardHint::OnDestroy() { search_.reset(); }

}  // namespace tisa::ui
