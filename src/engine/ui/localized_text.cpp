#include "engine/ui/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace tisa::engine {

void LocalizedText::OnEnable() {
  Refresh();
  listener_ = Localization::Shared().AddListener([this](const std::string&) { Refresh(); });
}

void LocalizedText::OnDisable() {
  if (listener_) Localization::Shared().RemoveListener(listener_);
  listener_ = 0;
}

void LocalizedText::Refresh() {
  // A label whose key is not set yet (it is being built) shows nothing rather than asking
  // the table for an empty key.
  if (key.empty()) return;
  if (auto* t = gameObject()->GetComponent<Text>()) t->SetText(Localization::Shared().Get(key));
}

}  // namespace tisa::engine
