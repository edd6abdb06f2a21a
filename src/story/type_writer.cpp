#include "story/type_writer.h"

#include <SDL.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/utf16.h"
#include "engine/platform/input.h"

namespace tisa::story {

void TypeWriter::Awake() {
  if (!text) text = gameObject()->GetComponent<engine::Text>();
  seconds = typeSpeed;
}

void TypeWriter::Update() {
  if (engine::World::Current().input().GetKeyDown(SDLK_SPACE)) StartTyping();
}

void TypeWriter::StartTyping() {
  if (currentIdx < 0 || static_cast<size_t>(currentIdx) >= textTable.size()) {
    engine::World::Current().Destroy(gameObject());
    return;
  }
  if (typeCoroutine && engine::World::Current().IsRoutineRunning(typeCoroutine)) {
    engine::Log("문자 출력중입니다.");
    return;
  }
  m_Text = textTable[static_cast<size_t>(currentIdx)];
  typeCoroutine = StartCoroutine(Typing());
}

engine::Routine TypeWriter::Typing() {
  const size_t length = engine::Utf16Length(m_Text);
  for (size_t i = 0; i <= length; ++i) {
    if (engine::Text* label = text.get()) label->SetText(engine::Utf16Prefix(m_Text, i));
    co_await engine::WaitSeconds(seconds);
  }
  typeCoroutine = {};
  ++currentIdx;
}

}  // namespace tisa::story
