#pragma once
// The result kind of one move on either board.
#include <string_view>

namespace tisa::puzzle {

enum class MoveOutcome { Refused, Continues, Cleared, Lost };

std::string_view to_string(MoveOutcome o);

}  // namespace tisa::puzzle
