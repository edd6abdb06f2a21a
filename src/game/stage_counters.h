#pragma once
// The running stage's move and star counters, and how one move counts into stars.

namespace tisa::game {

struct StageCounters {
  int currentStart3 = 0;  // moves for the third star (the map's Score/Start3)
  int currentStart2 = 0;  // further moves for the second star (Score/Start2)
  int uiCount = 0;        // moves left before the next star is lost
  int starCount = 0;      // stars the stage still earns
  int moveCount = 0;      // moves since the stage started

  friend bool operator==(const StageCounters&, const StageCounters&) = default;
};

// The reset of a stage start: 3 stars, no moves. The thresholds stay as they are.
void ResetForStageStart(StageCounters& counters);

// The thresholds read from a map's first Score element.
void ApplyScore(StageCounters& counters, int start2, int start3);

// The first half of a move: one more move, one fewer before the next star is lost.
void AdvanceMove(StageCounters& counters);
// The second half: loses a star when the move count has just reached a threshold.
// Returns true when it did.
bool ApplyStarThresholds(StageCounters& counters);

// Counts one move (both halves). Returns true when it cost a star (the board then changes its
// background). The star is lost on exactly the Start3-th move and on exactly the
// (Start3 + Start2)-th move, so a stage never drops below one star.
bool CountMove(StageCounters& counters);

}  // namespace tisa::game
