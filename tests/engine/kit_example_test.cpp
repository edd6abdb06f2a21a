// The scene guide's example (src/engine/scene/README.md), cut out of the guide by CMake and
// compiled here, built and played, so the guide cannot drift from the kit.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "kit_guide_example.inc"

using namespace tisa::engine;

TEST(KitGuide, ExampleSceneBuildsAndItsButtonsWork) {
  World world;
  example::BuildPauseScene(world);
  world.Step(1.0f / 60);
  ASSERT_NE(world.Find("Btn_Pause"), nullptr);
  EXPECT_EQ(world.Find("PausePopup"), nullptr) << "the pop-up is built hidden";
  auto* screen = world.FindObjectOfType<example::PauseScreen>();
  ASSERT_NE(screen, nullptr);
  screen->Btn_Pause();
  world.Step(1.0f / 60);
  EXPECT_NE(world.Find("PausePopup"), nullptr);
  screen->Mark({3, 4, 0});
  EXPECT_NE(world.Find("Marker(Clone)"), nullptr);
}
