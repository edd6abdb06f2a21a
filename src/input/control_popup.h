#pragma once
// The control choice opened from the pause pop-up (its check marks follow the scheme in force).

#include "input/control_choice.h"

namespace tisa::board {

class ControlPopup : public ControlChoice {};

}  // namespace tisa::board
