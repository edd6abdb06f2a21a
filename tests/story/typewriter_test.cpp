// The typewriter: one 16-bit unit more every typeSpeed seconds, calls while typing ignored,
// the Space key, and the object removed after the last text.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "story/type_writer.h"
#include "story_support.h"

using namespace story_test;

TEST(TypeWriter, TypesSixteenBitUnitsAndRemovesItselfAfterTheLast) {
  StoryRun run;
  tisa::engine::GameObject* o = run.h.world().CreateObject("Typer", run.h.Find("Canvas")->transform(), true);
  auto* label = o->AddComponent<tisa::engine::Text>();
  auto* typer = o->AddComponent<tisa::story::TypeWriter>();
  typer->textTable = {"a\xF0\x9F\xA6\x8A" "b", "x"};  // a, a fox (two units), b
  typer->typeSpeed = 0.1f;
  run.h.Step(1);
  ASSERT_EQ(typer->text.get(), label);

  typer->StartTyping();
  // Read halfway between letters: at 0.05 s, 0.15 s, ...
  run.h.Step(3);
  std::vector<std::string> seen{label->text()};
  for (int i = 0; i < 4; ++i) {
    run.h.Step(6);  // 0.1 s
    seen.push_back(label->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "a", "a\xF0\x9F\xA6\x8A", "a\xF0\x9F\xA6\x8A" "b"}));
  typer->StartTyping();  // still typing (the last wait runs): ignored
  EXPECT_TRUE(run.h.LogContains("문자 출력중입니다."));
  run.h.Step(7);
  EXPECT_EQ(typer->currentIdx, 1);

  run.h.PressKey(SDLK_SPACE);  // the Space key types the next text
  run.h.Step(20);
  EXPECT_EQ(label->text(), "x");
  EXPECT_EQ(typer->currentIdx, 2);
  typer->StartTyping();  // past the last text: the object goes
  run.h.Step(1);
  EXPECT_FALSE(run.h.Find("Typer"));
}
