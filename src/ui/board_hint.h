#pragma once
// The hint: the Hint button (or the H key) shows, for 2 s, the next move of a shortest
// solution from the position on the board: a direction arrow on the room to slide, or a
// double-press mark on the room whose little wall turns. The search runs on a worker thread
// with a state and memory limit, so a frame never waits for it. When no way to the goal is
// left it says so and offers the restart button; when the search gives up it says that no
// hint was found. Hints are not moves: no count and no star changes.

#include <atomic>
#include <cstddef>
#include <memory>

#include "board/board_port.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/room_move.h"
#include "puzzle/solve_types.h"

namespace tisa::ui {

class IngameUI;

class BoardHint : public engine::Component {
 public:
  board::BoardPort* board = nullptr;
  engine::Ref<IngameUI> ui;
  engine::Ref<engine::GameObject> messagePanel;    // the paper band the message sits on
  engine::Ref<engine::LocalizedText> message;
  engine::Ref<engine::Image> arrow;                // the direction arrow of the move
  engine::Ref<engine::Image> doubleMark;           // the double-press mark
  engine::Ref<engine::GameObject> restartButton;   // offered with "no way out"
  std::size_t maxStates = 400'000;
  std::size_t maxBytes = std::size_t(64) << 20;
  float showSeconds = 2.0f;
  float giveUpSeconds = 4.0f;

  enum class Answer { None, Searching, Move, NoWay, GaveUp };

  // The button and the H key. Ignored while a search runs, while the board is moving, when
  // the board cannot describe itself, and once the stage is over or paused.
  void Btn_Hint();

  Answer answer() const { return answer_; }
  const puzzle::RoomMove& move() const { return move_; }

  void Update() override;
  void OnDestroy() override;

 private:
  struct Search {
    std::atomic<bool> done{false};
    puzzle::Solution<puzzle::RoomMove> result;
  };
  void Show(Answer answer, const char* key, float seconds);
  void Clear();
  void PlaceMark(const puzzle::RoomMove& move);
  float CellSide() const;
  void Finish(const puzzle::Solution<puzzle::RoomMove>& result);

  std::shared_ptr<Search> search_;
  Answer answer_ = Answer::None;
  puzzle::RoomMove move_;
  double hideAt_ = 0;
  int movesAtAnswer_ = 0;
};

}  // namespace tisa::ui
