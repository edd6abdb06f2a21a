#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/board_state.h"
#include "board/move_system.h"
#include "game/manager.h"
#include "engine/core/world.h"

using namespace tisa;
using namespace tisa::testing;

TEST(BoardPlay, WalkFixtureClears) {
  std::string res = BoardResources({{"C1S7", PuzzleFixture("walk_two_moves.xml")}}, "walk");
  BoardRun run(res);
  std::string error;
  ASSERT_TRUE(run.Open("C1S7", &error)) << error;
  auto tokens = app::ParseMoveTokens("0D 3R", nullptr);
  ASSERT_TRUE(tokens);
  for (auto& t : *tokens) {
    ASSERT_TRUE(run.session->WaitSettled());
    EXPECT_TRUE(run.session->Apply(t)) << t.text;
  }
  run.session->WaitSettled();
  EXPECT_EQ(run.session->outcome(), "cleared");
}

