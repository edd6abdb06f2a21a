// The story player in the real game, headless: clicks through made-up stories and the
// game's own, routing at the end, the win pop-ups, and data faults that must not stop it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/popup_panel.h"
#include "story/dlc_end_popup.h"
#include "story/story_hooks.h"
#include "story/story_scenes.h"
#include "story_support.h"

using namespace story_test;
using tisa::engine::GameObject;
namespace sc = tisa::game::scene;

namespace {

bool Active(StoryRun& run, const char* name) {
  GameObject* o = run.h.Find(name);
  return o && o->activeInHierarchy();
}

bool PageTurnPlaying(StoryRun& run) { return run.ctrl()->audioSources.at(3)->isPlaying(); }

// Waits for the box, silences the page-turn source, then clicks: the source plays again
// only if this click turned a page.
void NextLineListening(StoryRun& run) {
  run.WaitReveal();
  run.ctrl()->audioSources.at(3)->Stop();
  run.h.Click("StoryArea");
  run.h.Step(1);
}

}  // namespace

TEST(StoryPlayer, TwoCutScenesClickByClick) {
  StoryRun run;
  run.Open({{"c1room", {{"one"}, {"two"}}}, {"c1hall,tisa", {{"three"}, {"four"}}}});
  // Click 1 comes from opening the scene.
  EXPECT_EQ(run.text(), "one");
  EXPECT_TRUE(Active(run, "c1room"));
  EXPECT_FALSE(Active(run, "c1hall"));
  EXPECT_LT(run.fill(), 1.0f);

  // A click while the box unrolls changes nothing.
  run.h.Click("StoryArea");
  run.h.Step(1);
  EXPECT_EQ(run.text(), "one");
  EXPECT_EQ(run.ctrl()->subTitleCount(), 1);

  NextLineListening(run);
  EXPECT_EQ(run.text(), "two");
  EXPECT_FALSE(PageTurnPlaying(run));
  NextLineListening(run);
  EXPECT_EQ(run.text(), "three");
  EXPECT_TRUE(PageTurnPlaying(run));  // a new cut scene turns the page
  EXPECT_TRUE(Active(run, "c1hall"));
  EXPECT_TRUE(Active(run, "tisa"));
  EXPECT_FALSE(Active(run, "c1room"));
  EXPECT_FALSE(Active(run, "fox"));
  NextLineListening(run);
  EXPECT_EQ(run.text(), "four");
  EXPECT_FALSE(PageTurnPlaying(run));
  NextLineListening(run);  // click 5: the box empties, no page turn after the last cut scene
  EXPECT_EQ(run.text(), "");
  EXPECT_EQ(run.fill(), 0.0f);
  EXPECT_FALSE(PageTurnPlaying(run));
  EXPECT_EQ(run.scene(), sc::VideoTest);
  run.h.Click("StoryArea");  // click 6 ends the story: on to the board
  run.h.Step(2);
  EXPECT_EQ(run.scene(), sc::TestSceneKo);
}

TEST(StoryPlayer, TheBoxUnrollsInThirtyFourSteps) {
  StoryRun run;
  run.Open({{"c1room", {{"one"}}}});
  // One step a frame at 60 frames a second (each wait of 0.01 s lasts one frame): the
  // first step came with the opening click.
  int frames = 0;
  while (run.fill() < 1.0f && frames < 100) {
    run.h.Step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(run.fill(), 1.0f);
}

TEST(StoryPlayer, ColoursOfLines) {
  StoryRun run;
  run.Open({{"c1room", {{"a", "c1s1_01", "Black"}, {"b", "c1s1_01", "Blue"}, {"c", "c1s1_01", "Purple"},
                        {"d", "c1s1_01", "Yellow"}}}});
  auto colour = [&] { return run.ctrl()->subTitleText->color; };
  EXPECT_EQ(colour(), tisa::engine::Color::White());
  run.NextLine();
  EXPECT_EQ(colour(), tisa::engine::Color(0, 1, 1, 1));
  run.NextLine();
  EXPECT_EQ(colour(), tisa::engine::Color(0, 1, 1, 1));  // an unknown name keeps the colour
  run.NextLine();
  EXPECT_GT(colour().g, 0.8f);
  EXPECT_LT(colour().b, 0.1f);
}

TEST(StoryPlayer, ClosingStoryEndsInTheWinPopupAndThenOnlyItsButtonsCount) {
  StoryRun run;
  run.manager().isEndCutScene = true;
  run.manager().starCount = 2;
  run.manager().nextStage = "C2S1";
  run.Open({{"c1gate,tisa,fox", {{"bye"}}}}, "C1S9");
  run.NextLine();  // empties
  run.NextLine();  // ends: the win pop-up
  auto* popup = run.ctrl()->winPopup.get();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_TRUE(Active(run, "Star1"));
  EXPECT_TRUE(Active(run, "Star2"));
  EXPECT_FALSE(Active(run, "Star3"));
  EXPECT_FALSE(run.manager().isEndCutScene);

  // Clicks on the story and Skip no longer leave for the won board.
  run.ctrl()->Btn_Click();
  run.ctrl()->Btn_Skip();
  run.h.Step(3);
  EXPECT_EQ(run.scene(), sc::VideoTest);

  run.h.Step(20);  // the pop-up has grown in
  ASSERT_TRUE(run.h.Click("Btn_NextStage"));
  run.h.Step(2);
  EXPECT_EQ(run.scene(), sc::SelectChapter);  // after a chapter's ninth stage
}

TEST(StoryPlayer, WinPopupButtons) {
  struct Case {
    const char* stage;
    const char* next;
    const char* button;
    std::string_view scene;
    const char* startedStage;  // with LoadGame: the stage now current
  } cases[] = {
      {"C4S3", "C4S4", "Btn_NextStage", {}, "C4S4"},
      {"B1S4", "B1S5", "Btn_Menu", sc::SelectBonus, nullptr},
      {"C4S3", "C4S4", "Btn_Menu", sc::SelectChapter, nullptr},
      {"C4S3", "C4S4", "Btn_ReStart", {}, "C4S3"},
  };
  for (const Case& c : cases) {
    StoryRun run;
    run.manager().isEndCutScene = true;
    run.manager().nextStage = c.next;
    run.Open({{"c4plum", {{"x"}}}}, c.stage);
    run.NextLine();
    run.NextLine();
    run.h.Step(20);
    ASSERT_TRUE(run.h.Click(c.button)) << c.button;
    run.h.Step(2);
    if (c.startedStage) {
      EXPECT_EQ(run.manager().currentStage, c.startedStage) << c.stage << " " << c.button;
      EXPECT_EQ(run.manager().moveCount, 0);
    } else {
      EXPECT_EQ(run.scene(), c.scene) << c.stage << " " << c.button;
    }
  }
}

TEST(StoryPlayer, SkipAndEndRoutesThroughTheScene) {
  struct Case {
    bool gallery, select, endStory;
    const char* stage;
    const char* story;
    bool skip;
    std::string_view scene;  // empty: the win pop-up shows
  } cases[] = {
      {false, false, false, "C1S1", "C1S1", true, sc::TestSceneKo},
      {false, false, false, "D1S1", "D1S1", true, sc::DLCScene},
      {true, false, false, "C1S1", "C1S1", true, sc::MainMenu},
      {false, true, false, "C5S1", "B1AS", true, sc::SelectBonus},
      {false, true, false, "C5S1", "C2AS", false, sc::SelectChapter},
      {false, true, true, "C5S1", "C2AS", true, sc::SelectChapter},  // Skip: replay checks first
      {false, true, true, "C5S1", "C2AS", false, {}},                // a click: the closing story first
      {false, false, true, "C5S1", "C5S1", true, {}},
  };
  for (const Case& c : cases) {
    StoryRun run;
    run.manager().isGallary = c.gallery;
    run.manager().isSelectChapter = c.select;
    run.manager().isEndCutScene = c.endStory;
    run.Open({{"c5hill", {{"x"}}}}, c.stage);
    run.manager().currentStory = c.story;
    if (c.skip) {
      run.h.Click("Btn_Skip");
    } else {
      run.NextLine();
      run.NextLine();
    }
    run.h.Step(2);
    std::string what = std::string(c.stage) + " " + c.story + (c.skip ? " skip" : " click");
    if (c.scene.empty()) {
      EXPECT_EQ(run.scene(), sc::VideoTest) << what;
      EXPECT_TRUE(run.ctrl()->winPopup->IsVisible()) << what;
    } else {
      EXPECT_EQ(run.scene(), c.scene) << what;
    }
  }
}

TEST(StoryPlayer, DataFaultsAreLoggedAndTheStoryGoesOn) {
  StoryRun run;
  GameObject* hodu = run.h.world().CreateObject("Hodu");
  (void)hodu;
  run.Open({{"nosuchpicture,tisa",
             {{"first", "nosuchvoice", "White", "nobody,null/Jump,x"},
              {"second", "c1s1_02", "White", "only-one-side"},
              {"third", "c1s1_03", "White", "Tisa,Fox/Jump"}}}});
  EXPECT_EQ(run.text(), "first");
  EXPECT_TRUE(run.h.LogContains("no picture slot named \"nosuchpicture\""));
  EXPECT_TRUE(run.h.LogContains("clip not found: voice/nosuchvoice"));
  EXPECT_TRUE(run.h.LogContains("no animated object tagged \"nobody\""));
  EXPECT_TRUE(Active(run, "tisa"));
  run.NextLine();
  EXPECT_EQ(run.text(), "second");
  EXPECT_TRUE(run.h.LogContains("needs one \"/\""));
  run.NextLine();
  EXPECT_EQ(run.text(), "third");
  EXPECT_TRUE(run.h.LogContains("needs two entries on each side"));
}

TEST(StoryPlayer, BehaviourSetsTriggersOnTaggedObjects) {
  StoryRun run;
  run.Open({{"c1room", {{"wait"}, {"jump", "c1s1_02", "White", "Hodu,null/Jump,x"}}}});
  GameObject* hodu = run.h.world().CreateObject("HoduFigure");
  hodu->SetTag("Hodu");
  auto* animator = hodu->AddComponent<tisa::engine::Animator>();
  animator->SetController(tisa::engine::AnimatorController::Parse(
      R"(<AnimatorController><Parameter name="Jump" type="trigger"/>
         <State name="Idle" default="true" fps="10" loop="true"><Frame/></State>
         <State name="Jump" fps="10" loop="true"><Frame/></State>
         <Transition from="Idle" to="Jump" trigger="Jump"/></AnimatorController>)",
      "test", nullptr));
  run.h.Step(2);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  run.NextLine();
  run.h.Step(2);
  EXPECT_EQ(animator->currentStateName(), "Jump");
}

TEST(StoryPlayer, AnEmptyStoryEndsAtOnce) {
  StoryRun run;
  run.Open({});
  run.h.Step(1);
  EXPECT_EQ(run.scene(), sc::TestSceneKo);
}

TEST(StoryPlayer, TheGamesOwnOpeningStoryLeadsToTheBoard) {
  StoryRun run;
  run.manager().LoadGame("C1S1");
  run.h.Step(2);
  ASSERT_EQ(run.scene(), sc::VideoTest);
  EXPECT_FALSE(run.text().empty());
  EXPECT_TRUE(Active(run, "c1room"));
  size_t lines = 0;
  for (const auto& cut : run.ctrl()->cutScenes) lines += cut.textList.size();
  for (size_t i = 0; i < lines + 1 && run.scene() == sc::VideoTest; ++i) run.NextLine();
  run.h.Step(2);
  EXPECT_EQ(run.scene(), sc::TestSceneKo);
  EXPECT_EQ(run.manager().currentStage, "C1S1");
}

TEST(StoryPlayer, BlockSlideClosingStoryShowsTheBlockSlidePopup) {
  StoryRun run;
  run.manager().isEndCutScene = true;
  run.manager().nextStage = "D2S1";
  run.Open({{"d1spring,tisa,fox", {{"done"}}}}, "D1S9");
  run.h.Step(2);  // the pop-up is made and starts
  run.NextLine();
  run.NextLine();
  run.h.Step(20);
  GameObject* dlc = run.h.Find("DLCWinPopup(Clone)");
  if (!dlc) dlc = run.h.Find("DLCWinPopup");
  ASSERT_TRUE(dlc);
  EXPECT_TRUE(dlc->GetComponent<tisa::engine::PopupPanel>()->IsVisible());
  EXPECT_FALSE(Active(run, "WinPopup"));  // the story's own stays closed
  EXPECT_TRUE(Active(run, "Menu"));       // the pop-up's menu, switched on
  EXPECT_EQ(run.ctrl()->menus.get(), run.h.Find("Menu"));
  ASSERT_TRUE(run.h.Click("Left"));
  run.h.Step(2);
  EXPECT_EQ(run.scene(), sc::DLCSelectChapter);
}

TEST(StoryPlayer, BlockSlidePopupMiddleReopensTheStoryAndAStoryStageKeepsItsOwn) {
  {
    StoryRun run;
    run.manager().isEndCutScene = true;
    run.Open({{"d1spring,tisa,fox", {{"done"}}}}, "D1S3");
    run.NextLine();
    run.NextLine();
    run.h.Step(20);
    ASSERT_TRUE(run.h.Click("Middle"));
    run.h.Step(3);
    EXPECT_EQ(run.scene(), sc::VideoTest);
    EXPECT_EQ(run.text(), "done");
  }
  {
    StoryRun run;
    run.manager().isEndCutScene = true;
    run.Open({{"c1gate", {{"done"}}}}, "C1S9");
    run.h.Step(2);
    EXPECT_FALSE(run.h.Find("DLCWinPopup(Clone)"));
    EXPECT_FALSE(run.h.Find("DLCWinPopup"));
  }
}

TEST(StoryPlayer, MusicPlaysOnTheMusicGroupAndTheMenusCanPlugIn) {
  {
    // The program plugs the menus' music in: a listed story plays its clip (C1S1: the title
    // song); one listed nowhere keeps the scene's own.
    StoryRun run;
    run.Open({{"c1room", {{"one"}}}});
    run.h.Step(2);
    auto* music = run.h.Find("SoundManager")->GetComponent<tisa::engine::AudioSource>();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->clip, "music/_Audio_Title_BGM");
    EXPECT_EQ(music->outputGroup, tisa::engine::AudioGroup::Music);
    EXPECT_TRUE(music->isPlaying());
    // The line's voice plays on the voice group beside it.
    EXPECT_EQ(run.ctrl()->voiceAudioSource->outputGroup, tisa::engine::AudioGroup::Voice);
    EXPECT_TRUE(run.ctrl()->voiceAudioSource->isPlaying());
    EXPECT_EQ(run.ctrl()->voiceAudioSource->clip, "voice/c1s1_01");
  }
  {
    StoryRun run;
    tisa::story::SetMusicInstaller({});  // without an installer: the scene's own clip
    run.Open({{"c1room", {{"one"}}}});
    auto* music = run.h.Find("SoundManager")->GetComponent<tisa::engine::AudioSource>();
    EXPECT_EQ(music->clip, tisa::story::kStoryMusic);
    EXPECT_TRUE(music->isPlaying());
  }
  int calls = 0;
  {
    StoryRun run;
    tisa::story::SetMusicInstaller([&calls](GameObject& holder) {
      ++calls;
      holder.GetComponent<tisa::engine::AudioSource>()->clip = "music/_Audio_main_sad_ver";
    });
    run.Open({{"c1room", {{"one"}}}});
    auto* music = run.h.Find("SoundManager")->GetComponent<tisa::engine::AudioSource>();
    EXPECT_GE(calls, 1);
    EXPECT_EQ(music->clip, "music/_Audio_main_sad_ver");
    EXPECT_TRUE(music->isPlaying());
  }
  tisa::story::SetMusicInstaller({});
}

TEST(StoryPlayer, TheGamesOwnClosingStoryEndsInTheWinPopup) {
  StoryRun run;
  run.manager().LoadGame("C1S9");
  run.h.Step(2);
  run.manager().starCount = 3;
  run.manager().ClearGame();  // the stage is won: its closing story opens
  run.h.Step(3);
  ASSERT_EQ(run.scene(), sc::VideoTest);
  EXPECT_TRUE(run.manager().isEndCutScene);
  EXPECT_EQ(run.manager().nextStage, "C2S1");
  for (int i = 0; i < 60 && !run.ctrl()->winShown(); ++i) run.NextLine();
  ASSERT_TRUE(run.ctrl()->winShown());
  run.h.Step(20);
  EXPECT_TRUE(Active(run, "Star3"));
  ASSERT_TRUE(run.h.Click("Btn_NextStage"));  // after a chapter's ninth stage: its list
  run.h.Step(2);
  EXPECT_EQ(run.scene(), sc::SelectChapter);
}

namespace {

// The game's resources with two small story pictures of our own, as if the story art were in.
std::filesystem::path ResourcesWithPictures() {
  namespace fs = std::filesystem;
  fs::path root = tisa::testing::FreshFolder("story-pictures");
  for (const auto& entry : fs::directory_iterator(TISA_RESOURCE_DIR))
    if (entry.path().filename() != "Image") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  fs::create_directories(root / "Image/story");
  for (const auto& entry : fs::directory_iterator(fs::path(TISA_RESOURCE_DIR) / "Image"))
    if (entry.path().filename() != "story") {
      if (entry.is_directory()) fs::create_directory_symlink(entry.path(), root / "Image" / entry.path().filename());
      else fs::create_symlink(entry.path(), root / "Image" / entry.path().filename());
    }
  for (const char* name : {"c1room", "tisa"})
    std::ofstream(root / "Image/story" / (std::string(name) + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='192' height='108'><rect width='192' height='108' fill='#e9c'/></svg>";
  return root;
}

}  // namespace

TEST(StoryPlayer, TheFirstLineWaitsForItsPicturesAtMostASecond) {
  const auto root = ResourcesWithPictures();
  const auto previous = tisa::engine::ResourceRoot();
  struct Case {
    double readyAfter;  // seconds until the pictures are made (a large number: never)
    int frames;         // frames until the first line shows
  } cases[] = {{0.3, 19}, {100, 61}};
  for (const Case& c : cases) {
    StoryRun run;
    tisa::engine::SetResourceRoot(root);
    double opened = tisa::engine::Time::time();
    tisa::story::SetPicturePrefetcher([&](const tisa::engine::Sprite&, float, float) {
      return tisa::engine::Time::time() - opened >= c.readyAfter;
    });
    run.Open({{"c1room,tisa", {{"one"}, {"two"}}}});
    int frames = 2;  // Open steps past the scene change and the start
    while (run.text().empty() && frames < 200) {
      run.h.Step(1);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 2) << c.readyAfter;
    EXPECT_EQ(run.text(), "one");
  }
  {
    // A click while the pictures are made shows the first line at once, and only it.
    StoryRun run;
    tisa::engine::SetResourceRoot(root);
    tisa::story::SetPicturePrefetcher([](const tisa::engine::Sprite&, float, float) { return false; });
    run.Open({{"c1room", {{"one"}, {"two"}}}});
    EXPECT_EQ(run.text(), "");
    run.h.Click("StoryArea");
    run.h.Step(1);
    EXPECT_EQ(run.text(), "one");
    run.h.Step(90);
    EXPECT_EQ(run.text(), "one");
  }
  tisa::story::SetPicturePrefetcher({});
  tisa::engine::SetResourceRoot(previous);
}
