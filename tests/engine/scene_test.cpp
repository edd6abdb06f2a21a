#include <gtest/gtest.h>

#include "engine/scene/scene_registry.h"
#include "engine/core/world.h"
#include "recorder.h"

using namespace tisa::engine;
using tisa::engine::testing::Recorder;

TEST(Scenes, ChangeTakesEffectAtFrameEndAndOnlySurvivorsRemain) {
  std::vector<std::string> log;  // outlives the world
  World world;
  SceneRegistry registry;
  registry.Register("01.Title", [&](World& w) { w.CreateObject("title")->AddComponent<Recorder>(&log, "title"); });
  registry.Register("13.TestScenePa", [&](World& w) { w.CreateObject("endless"); });
  registry.Alias("TestScenePa", "13.TestScenePa");
  world.SetSceneRegistry(&registry);
  world.SwitchSceneNow("01.Title");
  GameObject* manager = world.CreateObject("Manager");
  world.DontDestroyOnLoad(manager);
  // Gets the title object's first-frame calls over with. They are cleared from the log later, so
  // the final comparison holds just the old scene's last frame and its teardown.
  world.Step(1.0f / 60);

  world.LoadScene("TestScenePa");
  EXPECT_EQ(world.activeSceneName(), "01.Title");
  EXPECT_NE(world.Find("title"), nullptr) << "the old scene lasts the frame";
  log.clear();
  world.Step(1.0f / 60);
  // The scene was requested by its alias but is reported under its registered name.
  EXPECT_EQ(world.activeSceneName(), "13.TestScenePa");
  EXPECT_EQ(world.Find("title"), nullptr);
  EXPECT_NE(world.Find("endless"), nullptr);
  EXPECT_EQ(world.Find("Manager"), manager);
  EXPECT_EQ(log, (std::vector<std::string>{"title.Update", "title.LateUpdate", "title.OnDisable", "title.OnDestroy"}));
}

TEST(Scenes, BackgroundLoadWaitsForActivationAndUnknownNameIsRefused) {
  World world;
  SceneRegistry registry;
  registry.Register("a", [](World& w) { w.CreateObject("in-a"); });
  registry.Register("b", [](World& w) { w.CreateObject("in-b"); });
  world.SetSceneRegistry(&registry);
  world.SwitchSceneNow("a");
  auto load = world.LoadSceneAsync("b");
  load->allowSceneActivation = false;
  world.Step(1.0f / 60);
  EXPECT_FALSE(load->isDone);
  // Progress rests at 0.9 while activation is withheld; isDone turns true in the step that
  // switches the scene.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  load->allowSceneActivation = true;
  world.Step(1.0f / 60);
  EXPECT_TRUE(load->isDone);
  EXPECT_NE(world.Find("in-b"), nullptr);

  world.LoadScene("nowhere");
  world.Step(1.0f / 60);
  EXPECT_EQ(world.activeSceneName(), "b");
  EXPECT_NE(world.Find("in-b"), nullptr);
}

TEST(Scenes, BackgroundLoadSwitchesOnlyOncePreparedAndGivesUpAfterFiveSeconds) {
  World world;
  SceneRegistry registry;
  registry.Register("menu", [](World& w) { w.CreateObject("in-menu"); });
  registry.Register("board", [](World& w) { w.CreateObject("in-board"); });
  world.SetSceneRegistry(&registry);
  float prepared = 0;
  std::vector<std::string> asked;
  world.SetScenePreparer([&](const std::string& name) {
    asked.push_back(name);
    return std::function<float()>([&] { return prepared; });
  });
  world.SwitchSceneNow("menu");
  auto load = world.LoadSceneAsync("board");
  world.Step(1.0f / 60);
  EXPECT_EQ(asked, std::vector<std::string>{"board"}) << "the preparation starts once";
  prepared = 0.5f;
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(load->progress, 0.45f) << "progress follows the preparation";
  EXPECT_FALSE(load->isDone) << "activation allowed, but not yet prepared";
  prepared = 1;
  world.Step(1.0f / 60);
  EXPECT_TRUE(load->isDone);
  EXPECT_NE(world.Find("in-board"), nullptr);
  EXPECT_EQ(asked.size(), 1u);

  prepared = 0;  // a preparation that never ends
  auto back = world.LoadSceneAsync("menu");
  for (int i = 0; i < 60 * 5 - 10; ++i) world.Step(1.0f / 60);
  EXPECT_FALSE(back->isDone);
  for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(back->isDone) << "the switch does not wait for ever";
}
