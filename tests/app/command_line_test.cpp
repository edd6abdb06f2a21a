/*
 * Checks that a full set of options lands in the matching fields and that bad input is refused
 * with a message.
 */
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
  // No option names this flag, so another one given here must turn it on.
  EXPECT_TRUE(o->windowed);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 30);
  // The last size is well formed yet must still be refused.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--size", "big"}, {"--frames", "0"}, {"--stage"}, {"--fly"},
                                       {"--size", "10x10"}}) {
    EXPECT_FALSE(ParseCommandLine(bad, &error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}
