#pragma once
// An on/off control: a button whose click flips `isOn`, shows its check mark while on and
// tells every handler in `onValueChanged` the new value.
//
//   Toggle* t = o->AddComponent<Toggle>();
//   t->checkmark = markObject->AddComponent<CheckImage>();
//   t->onValueChanged.push_back([](bool on) { ... });

#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/check_image.h"

namespace tisa::engine {

class Toggle : public Button {
 public:
  // The mark shown while on (may be null).
  Ref<CheckImage> checkmark;
  std::vector<std::function<void(bool)>> onValueChanged;

  // The value: on or off.
  bool isOn() const { return isOn_; }
  // Sets the value; handlers run only when it changes.
  void SetIsOn(bool on);
  // Sets the value and the mark without running the handlers.
  void SetIsOnWithoutNotify(bool on);

  // Shows the mark for the value (the mark is usually set after the toggle is added).
  void Start() override { SetIsOnWithoutNotify(isOn_); }

 protected:
  void OnPress() override { SetIsOn(!isOn_); }

 private:
  bool isOn_ = false;
};

}  // namespace tisa::engine
