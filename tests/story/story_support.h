#pragma once
// Shared by the story's scene tests: a harness on a menu scene, a story made up in the
// test and handed to the manager, and the player's controller.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "harness/harness.h"
#include "story/story_scene_ctrl.h"

namespace story_test {

struct Line {
  std::string text;
  std::string voice = "c1s1_01";
  std::string color = "White";
  std::optional<std::string> behaviour = std::nullopt;
};
struct Page {
  std::string pictures;
  std::vector<Line> lines;
};

inline tisa::game::CutSceneDict MakeStory(const std::vector<Page>& pages) {
  tisa::game::CutSceneDict dict;
  for (const Page& page : pages) {
    tisa::game::CutScene cut;
    cut.imgName = page.pictures;
    for (const Line& line : page.lines) {
      cut.textList.push_back({line.text, line.voice, line.color});
      cut.behaviorList.push_back(line.behaviour);
    }
    dict.Add(page.pictures, cut);
  }
  return dict;
}

inline tisa::testing::HarnessOptions Options(std::string lang, std::string_view scene = tisa::game::scene::MainMenu) {
  tisa::testing::HarnessOptions o;
  o.scene = std::string(scene);
  o.lang = std::move(lang);
  return o;
}

struct StoryRun {
  explicit StoryRun(std::string lang = "eng") : h(Options(lang)) {}

  tisa::game::Manager& manager() { return *tisa::game::Manager::Instance(); }

  // Opens the player on `pages` as the story of `stage`.
  void Open(const std::vector<Page>& pages, std::string stage = "C1S1") {
    manager().currentStage = stage;
    manager().currentStory = stage;
    manager().cutSceneDict = MakeStory(pages);
    h.LoadScene(tisa::game::scene::VideoTest);
    h.Step(1);
  }
  tisa::story::StorySceneCtrl* ctrl() { return h.world().FindObjectOfType<tisa::story::StorySceneCtrl>(); }
  std::string text() { return ctrl()->subTitleText->text(); }
  float fill() { return ctrl()->subTitleBG->fillAmount; }
  bool WaitReveal() {
    return h.RunUntil([this] { return fill() == 1.0f; }, 120);
  }
  // Waits for the box, then clicks the story.
  void NextLine() {
    WaitReveal();
    h.Click("StoryArea");
    h.Step(1);
  }
  std::string scene() { return h.world().activeSceneName(); }

  tisa::testing::Harness h;
};

}  // namespace story_test
