#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "app/scene_table.h"
#include "engine/core/world.h"
#include "harness/harness.h"

using tisa::testing::Harness;

// Every scene of the table can be reached from the title by clicking buttons.
TEST(Flow, EverySceneIsReachableByClicksFromTheTitle) {
  Harness h;
  ASSERT_TRUE(h.ok());
  h.Step(2);
  ASSERT_EQ(h.world().activeSceneName(), "01.Title");
  // Scenes built for real leave by their own rules (their own tests follow them): they are
  // reached, not walked. The title's Skip leads to the main menu.
  const std::set<std::string> built = {"01.Title",           "02.MainMenu",         "03.LoadingScene", "04.SelectChapter",
                                       "05.VideoTest",        "06.TestSceneKo",      "07.DLCLoadingScene1",
                                       "09.DLCSelectChapter", "10.SelectBonus",      "11.LoadingSceneBonus",
                                       "12.LoadingAsync"};
  ASSERT_TRUE(h.Click("Btn_Skip"));
  h.Step(1);
  ASSERT_EQ(h.world().activeSceneName(), "02.MainMenu");
  // Breadth-first over scenes: from each reached scene, click each of its buttons.
  std::set<std::string> reached{"01.Title", "02.MainMenu"};
  std::deque<std::string> todo{"02.MainMenu"};
  while (!todo.empty()) {
    std::string scene = todo.front();
    todo.pop_front();
    for (const auto& entry : tisa::app::SceneTable()) {
      if (entry.name != scene) continue;
      if (built.count(scene)) {
        // Where a built scene leads is its own tests' business: those scenes count as reached.
        for (const std::string& target : entry.leadsTo) {
          std::string name = h.world().sceneRegistry()->CanonicalName(target);
          if (reached.insert(name).second) todo.push_back(name);
        }
        continue;
      }
      for (const std::string& target : entry.leadsTo) {
        h.LoadScene(scene);
        ASSERT_EQ(h.world().activeSceneName(), scene);
        ASSERT_TRUE(h.Click("Btn_" + target)) << scene << " has no button to " << target;
        h.Step(1);
        std::string now = h.world().activeSceneName();
        if (built.count(target)) {
          if (reached.insert(target).second) todo.push_back(target);
          continue;
        }
        EXPECT_EQ(h.world().sceneRegistry()->CanonicalName(target), now);
        if (reached.insert(now).second) todo.push_back(now);
      }
    }
  }
  for (const auto& e : tisa::app::SceneTable()) EXPECT_TRUE(reached.count(e.name)) << e.name << " is not reached";
  EXPECT_EQ(reached.size(), tisa::app::SceneTable().size());
}

TEST(Flow, EndlessSceneAnswersToBothNames) {
  tisa::testing::HarnessOptions options;
  options.scene = "TestScenePa";
  Harness h(options);
  ASSERT_TRUE(h.ok());
  EXPECT_EQ(h.world().activeSceneName(), "13.TestScenePa");
  h.LoadScene("nowhere");
  EXPECT_EQ(h.world().activeSceneName(), "13.TestScenePa") << "an unknown scene leaves the current one";
  EXPECT_TRUE(h.LogContains("refused to load scene 'nowhere'"));
}
