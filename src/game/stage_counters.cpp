/*
 * Counts moves and takes stars away at two thresholds: with Start3 = 10 and Start2 = 5, stars go
 * on moves 10 and 15.
 */
#include "game/stage_counters.h"

namespace tisa::game {

void ResetForStageStart(StageCounters& counters) {
  counters.starCount = 3;
  counters.moveCount = 0;
}

void ApplyScore(StageCounters& counters, int start2, int start3) {
  counters.currentStart2 = start2;
  counters.currentStart3 = start3;
  counters.uiCount = start3;
}

void AdvanceMove(StageCounters& counters) {
  counters.moveCount += 1;
  counters.uiCount -= 1;
}

bool ApplyStarThresholds(StageCounters& counters) {
  // Equality, not "at least", makes a threshold cost its star once as the count passes. With
  // currentStart2 at 0 both thresholds coincide and only this branch runs.
  if (counters.moveCount == counters.currentStart3) {
    counters.uiCount = counters.currentStart2;
    counters.starCount -= 1;
    return true;
  }
  if (counters.moveCount == counters.currentStart3 + counters.currentStart2) {
    counters.uiCount = 0;
    counters.starCount -= 1;
    return true;
  }
  return false;
}

bool CountMove(StageCounters& counters) {
  AdvanceMove(counters);
  return ApplyStarThresholds(counters);
}

}  // namespace tisa::game
