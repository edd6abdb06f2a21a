/*
 * Gives a fixed lower-case word for a move's outcome, and "?" for a value outside the enum.
 */
#include "puzzle/move_outcome.h"

namespace tisa::puzzle {

std::string_view to_string(MoveOutcome o) {
  switch (o) {
    case MoveOutcome::Refused: return "refused";
    case MoveOutcome::Continues: return "continues";
    case MoveOutcome::Cleared: return "cleared";
    case MoveOutcome::Lost: return "lost";
  }
  return "?";
}

}  // namespace tisa::puzzle
