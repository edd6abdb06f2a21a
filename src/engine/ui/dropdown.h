#pragma once
// A drop-down choice of one integer value among text options. A click opens a list of the
// options under the control (above it when there is no room below), the current one
// marked; clicking an option chooses it and closes the list, clicking anywhere else closes
// it without a change. The value is an index into `options` (kept inside them); changes are
// told to `onValueChanged` and shown in `captionText`.
//
//   Dropdown* d = o->AddComponent<Dropdown>();
//   d->options = {"1280 x 720", "1600 x 900", "1920 x 1080", "3840 x 2160"};
//   d->captionText = label;
//   d->onValueChanged.push_back([this](int v) { SetResolution(v); });
//   d->SetValueWithoutNotify(2);

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/core/world.h"

namespace tisa::engine {

class Text;

class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  // Shows the chosen option's text (may be null).
  Ref<Text> captionText;
  std::vector<std::function<void(int)>> onValueChanged;

  // Look of the list.
  float itemHeight = 56;
  int itemFontSize = 30;
  Color listColor = Color::Hex(0xf4ecdc);
  Color itemColor = Color::Hex(0xf4ecdc);
  Color selectedItemColor = Color::Hex(0xe3d3b4);
  Color itemTextColor = Color::Hex(0x2b2118);
  Color markColor = Color::Hex(0x8c2f1f);

  // The chosen option's index.
  int value() const { return value_; }
  // Sets the value (kept inside the options) and tells the handlers when it changed.
  void SetValue(int v);
  // Sets the value and the caption without telling the handlers.
  void SetValueWithoutNotify(int v);
  // Appends options / removes them all (the value goes back to 0).
  void AddOptions(const std::vector<std::string>& more);
  void ClearOptions();
  // Shows the current option in the caption.
  void RefreshShownValue();

  // Opens or closes the list of options.
  void Show();
  void Hide();
  bool IsExpanded() const { return expanded_; }
  // Buttons of the open list, one per option in order (empty while closed).
  const std::vector<Button*>& itemButtons() const { return items_; }

  void Start() override { RefreshShownValue(); }
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

 protected:
  void OnPress() override;

 private:
  int Clamped(int v) const;
  Transform* CanvasRoot() const;
  void BuildItem(Transform* list, int index, float pad);
  int value_ = 0;
  bool expanded_ = false;
  Ref<GameObject> list_, blocker_;
  std::vector<Button*> items_;
};

}  // namespace tisa::engine
