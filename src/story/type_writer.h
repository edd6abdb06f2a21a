#pragma once
// Types a list of texts letter by letter into a label: each StartTyping types the next text,
// one 16-bit unit more every typeSpeed seconds; a call while typing is ignored, and a call
// after the last text removes the typewriter's object. The Space key calls StartTyping.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace tisa::story {

class TypeWriter : public engine::Component {
 public:
  engine::Ref<engine::Text> text;  // null: the label on this object
  std::vector<std::string> textTable;
  std::string m_Text;
  float typeSpeed = 0.1f;
  engine::RoutineHandle typeCoroutine;
  float seconds = 0.1f;  // the pause between letters, made from typeSpeed when created
  int currentIdx = 0;

  void Awake() override;
  void Update() override;
  void StartTyping();

 private:
  engine::Routine Typing();
};

}  // namespace tisa::story
