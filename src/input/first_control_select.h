#pragma once
// The control choice offered once per installation, on the first board.

#include "input/control_choice.h"

namespace tisa::board {

class FirstControlSelect : public ControlChoice {
 public:
  // Shown once per installation: when "isFirstPlay" is absent, then it is written.
  void Awake() override;
  // Erases every key of the settings store (a tester's button).
  void DeletePlayerPrefs();
  void Update() override;

 private:
  bool shown_ = false;
};

}  // namespace tisa::board
