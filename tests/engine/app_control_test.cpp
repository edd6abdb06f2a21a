#include <gtest/gtest.h>

#include "engine/core/app_control.h"

using namespace tisa::engine;

TEST(AppControl, QuitIsRememberedUntilClearedAndTheFrameBudgetFollowsTheRate) {
  AppControl::ClearQuit();
  EXPECT_FALSE(AppControl::QuitRequested());
  AppControl::Quit();
  AppControl::Quit();
  EXPECT_TRUE(AppControl::QuitRequested());
  AppControl::ClearQuit();
  EXPECT_FALSE(AppControl::QuitRequested());

  int before = AppControl::TargetFrameRate();
  AppControl::SetTargetFrameRate(60);
  EXPECT_EQ(AppControl::FrameBudgetMs(), 16);
  AppControl::SetTargetFrameRate(30);
  EXPECT_EQ(AppControl::FrameBudgetMs(), 33);
  AppControl::SetTargetFrameRate(0);
  EXPECT_EQ(AppControl::FrameBudgetMs(), 0);
  AppControl::SetTargetFrameRate(before);
}
