#pragma once
// Keeps the Text on its object showing an interface string in the current language, and
// again whenever the language changes.

#include <string>

#include "engine/core/component.h"

namespace tisa::engine {

class LocalizedText : public Component {
 public:
  std::string key;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

 private:
  int listener_ = 0;
};

}  // namespace tisa::engine
