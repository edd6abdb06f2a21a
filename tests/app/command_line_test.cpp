#include <gtest/gtest.h>

#include "app/command_line.h"

using tisa::app::ParseCommandLine;

TEST(CommandLine, OptionsAndErrors) {
  std::string error;
  auto o = ParseCommandLine({"--stage", "C1S1", "--lang", "eng", "--size", "1280x720", "--headless", "--frames", "30"},
                            &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->stage, "C1S1");
  EXPECT_EQ(o->lang, "eng");
  EXPECT_EQ(o->width, 1280);
  EXPECT_EQ(o->height, 720);
  EXPECT_TRUE(o->windowed);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 30);
  // Stage codes the game has no stage for, and scene names outside the table, are refused
  // before anything opens, so a typo is not a silent empty board.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--size", "big"}, {"--frames", "0"}, {"--stage"}, {"--fly"},
                                       {"--size", "10x10"}, {"--stage", "C1S"}, {"--stage", "C0S1"}, {"--stage", "C1S0"},
                                       {"--stage", "B4S1"}, {"--stage", "D5S1"}, {"--stage", "X1S1"}, {"--stage", "c1s1"},
                                       {"--scene", "02.Menu"}}) {
    EXPECT_FALSE(ParseCommandLine(bad, &error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
  for (std::string good : {"C9S0", "C9S9", "B3S9", "D4S9"}) EXPECT_TRUE(ParseCommandLine({"--stage", good}, &error)) << good;
  EXPECT_TRUE(ParseCommandLine({"--scene", "TestScenePa"}, &error));
}
