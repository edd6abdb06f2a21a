#pragma once
// A check mark: an Image that is drawn only while it is checked. A hidden mark takes no
// pointer events, so whatever lies under it stays pressable. Game code may treat it as a
// plain Image (colour, sprite) and show or hide it with SetChecked.

#include "engine/ui/image.h"

namespace tisa::engine {

class CheckImage : public Image {
 public:
  // Shows (true) or hides (false) the mark.
  void SetChecked(bool checked) { checked_ = checked; }
  // Is the mark shown?
  bool isChecked() const { return checked_; }

  void Render(RenderContext& ctx, float alpha) override;
  bool HitTest(Vector2 worldPoint) const override;

 private:
  bool checked_ = true;
};

}  // namespace tisa::engine
