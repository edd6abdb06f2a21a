#include "engine/ui/toggle.h"

namespace tisa::engine {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (checkmark) checkmark->SetChecked(on);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) {
    SetIsOnWithoutNotify(on);
    return;
  }
  SetIsOnWithoutNotify(on);
  auto handlers = onValueChanged;
  for (auto& h : handlers)
    if (h) h(on);
}

}  // namespace tisa::engine
