#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/data_folder.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/manager.h"
#include "engine/ui/image.h"
#include "menus/loading.h"
#include "menus/menu_kit.h"
#include "menus/sound_manager.h"
#include "story/story_hooks.h"
#include "story/story_scenes.h"
#include "menus_support.h"

using namespace tisa;
using tisa::testing::Harness;
using tisa::testing::HarnessOptions;

namespace {

menus::LoadingController* Figure(Harness& h) { return h.world().FindObjectOfType<menus::LoadingController>(); }

// A copy of the resource folder's tip file replaced by `tips` (the rest links to the real one).
struct TipFolder {
  std::filesystem::path root;
  explicit TipFolder(const std::string& tips) {
    root = tisa::testing::FreshFolder("tips");
    std::filesystem::create_directories(root / "XML");
    if (!tips.empty()) std::ofstream(root / "XML" / "tooltip.xml") << tips;
    engine::SetResourceRoot(root);
  }
  ~TipFolder() { engine::SetResourceRoot(TISA_RESOURCE_DIR); }
};

std::string TipIn(const std::string& lang) {
  engine::SetDataFolder(tisa::testing::FreshFolder("tip-data"));
  engine::World world;
  game::Manager::Instance()->lang = lang;
  world.SuspendLifecycle();  // the label is given before the tip is chosen, as in a scene
  engine::GameObject* o = world.CreateObject("Loading", nullptr, true);
  auto* label = o->AddComponent<engine::Text>();
  label->SetText("scene text");
  auto* lt = o->AddComponent<menus::LoadingText>();
  lt->text = label;
  world.ResumeLifecycle();
  world.Step(1.0f / 60);
  return label->text();
}

}  // namespace

TEST(LoadingText, ShowsTheTipInThePlayersLanguageOrKeepsTheSceneText) {
  std::vector<std::string> log;
  int hook = engine::AddLogHook([&](engine::LogLevel, std::string_view l) { log.emplace_back(l); });
  {
    TipFolder tips(
        "<tooltip><tip><text lang=\"kor\">팁</text><text lang=\"eng\">A tip</text><text lang=\"eng\">second</text></tip>"
        "</tooltip>");
    EXPECT_EQ(TipIn("eng"), "A tip");
    EXPECT_EQ(TipIn("kor"), "팁");
    EXPECT_EQ(TipIn("vie"), "scene text");
    EXPECT_NE(std::find(log.begin(), log.end(), "언어 데이터를 읽을 수 없습니다. "), log.end());
  }
  {
    TipFolder none("");
    EXPECT_EQ(TipIn("eng"), "scene text");
    EXPECT_NE(std::find(log.begin(), log.end(), "can not read tooltip"), log.end());
  }
  engine::RemoveLogHook(hook);
}

TEST(LoadingText, ShippedTipsSpeakEveryLanguage) {
  for (const char* lang : {"kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"}) {
    std::string tip = TipIn(lang);
    EXPECT_NE(tip, "scene text") << lang;
    EXPECT_FALSE(tip.empty()) << lang;
  }
}

TEST(LoadingController, WalksToItsTargetThenOpensTheSelectAndTheSkyTurnsWhite) {
  HarnessOptions o;
  o.scene = "03.LoadingScene";
  Harness h(o);
  ASSERT_TRUE(h.ok());
  h.Step(1);
  ASSERT_NE(Figure(h), nullptr);
  EXPECT_EQ(Figure(h)->SceneName, "04.SelectChapter");
  h.Step(59);
  engine::Color sky = engine::Camera::main()->backgroundColor;
  EXPECT_NEAR(sky.r, 0.637f, 0.01f) << "a light grey after one second";
  ASSERT_TRUE(h.RunUntil([&] { return h.world().activeSceneName() == "04.SelectChapter"; }, 400));
  EXPECT_EQ(menus::LoadingController::PrevScen, "04.SelectChapter");
}

TEST(LoadingController, LoadingScreensPlayNoMusicEvenAfterAStory) {
  HarnessOptions o;
  o.scene = "02.MainMenu";
  Harness h(o);
  ASSERT_TRUE(h.ok());
  game::Manager::Instance()->currentStory = "C8S5";  // listed for a story clip
  h.LoadScene("03.LoadingScene");
  h.Step(1);
  EXPECT_EQ(h.world().FindObjectOfType<menus::SoundManager>(), nullptr);
}

// The way back to the menu: the scene changes as soon as the menu is loaded; the figure's
// start is in the log line the controller writes.
TEST(LoadingController, TheWayBackFallsUnlessItCameFromThePaperBoxes) {
  struct Case {
    const char* from;
    const char* start;
  } cases[] = {
      {"03.LoadingScene", "figure at (0.000000, 9.510000), target (0.000000, -7.060000), animation Anim/menus/loading_fall"},
      {"07.DLCLoadingScene1",
       "figure at (-2.600000, -2.700000), target (2.600000, -2.700000), animation Anim/menus/loading_tisa"},
      {"11.LoadingSceneBonus", "figure at (0.000000, 9.510000), target (0.000000, -7.060000), animation Anim/menus/loading_fall"},
  };
  for (const Case& c : cases) {
    HarnessOptions o;
    o.scene = c.from;
    Harness h(o);
    ASSERT_TRUE(h.ok());
    h.Step(2);
    h.ClearLog();
    h.LoadScene("12.LoadingAsync");
    ASSERT_TRUE(h.RunUntil([&] { return h.world().activeSceneName() == "02.MainMenu"; }, 60)) << c.from;
    EXPECT_TRUE(h.LogContains(c.start)) << c.from;
    EXPECT_EQ(menus::LoadingController::PrevScen, "02.MainMenu");
  }
}

TEST(LoadingController, AFigureOnItsTargetLoadsAtOnceEvenWithAnotherDepth) {
  HarnessOptions o;
  o.scene = "11.LoadingSceneBonus";
  Harness h(o);
  ASSERT_TRUE(h.ok());
  auto* f = Figure(h);
  ASSERT_NE(f, nullptr);
  engine::Vector3 t = f->target->position();
  f->target->SetPosition({t.x, t.y, 5});
  f->transform()->SetPosition({t.x, t.y, 0});
  h.Step(2);
  EXPECT_EQ(h.world().activeSceneName(), "10.SelectBonus");
}

TEST(Music, EachSceneItsClipAndAMissingSlotIsLogged) {
  struct Case {
    const char* scene;
    const char* clip;
  } cases[] = {{"02.MainMenu", "music/mainmenu"}, {"04.SelectChapter", "music/selectChapter"},
               {"09.DLCSelectChapter", "music/selectChapter"}, {"10.SelectBonus", "music/selectBonus"}};
  for (const Case& c : cases) {
    HarnessOptions o;
    o.scene = c.scene;
    Harness h(o);
    ASSERT_TRUE(h.ok());
    h.Step(2);
    auto* m = h.world().FindObjectOfType<menus::SoundManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->clip(), c.clip) << c.scene;
  }
  // A board's music and a story's, through the seam the story and board scenes use.
  HarnessOptions o;
  o.scene = "12.LoadingAsync";
  Harness h(o);
  auto* manager = game::Manager::Instance();
  struct Board {
    const char* stage;
    const char* clip;
  } boards[] = {{"C9S9", "music/infinityMode"}, {"C9S1", "music/chapter9"}, {"D4S2", "music/DLC3"}, {"D3S1", "music/DLC3"}};
  for (const Board& b : boards) {
    manager->currentStage = b.stage;
    manager->currentStory = "";
    h.world().SwitchSceneNow("06.TestSceneKo");
    auto* m = menus::MakeSceneMusic();
    h.Step(1);
    EXPECT_EQ(m->clip(), b.clip) << b.stage;
  }
  // A story scene's own music holder, handed over by the program: the story's clip, or the
  // holder's when the story is listed nowhere.
  for (auto [storyName, clip] : {std::pair{"C8S5", "music/_Audio_last_puzzle_pelmora"},
                                 std::pair{"Z9S9", "music/_Audio_TitleInst_BGM"}}) {
    manager->currentStory = storyName;
    h.world().SwitchSceneNow("13.TestScenePa");
    engine::GameObject* holder = h.world().CreateObject("SoundManager");
    story::InstallMusic(*holder, story::kStoryMusic);
    h.Step(1);
    auto* music = holder->GetComponent<menus::SoundManager>();
    ASSERT_NE(music, nullptr) << "the program installs the menus' music";
    EXPECT_EQ(music->clip(), clip) << storyName;
  }
  // A slot left empty plays nothing and says so.
  h.world().SwitchSceneNow("06.TestSceneKo");
  auto* empty = menus::MakeSceneMusic();
  empty->soundDataBase->clips["DLC3"] = "";
  manager->currentStage = "D3S1";
  h.ClearLog();
  h.Step(1);
  EXPECT_EQ(empty->clip(), "");
  EXPECT_TRUE(h.LogContains("music slot 'DLC3' is empty"));
}

TEST(MissingPictures, AreLoggedAndAPaperSheetTakesTheirPlace) {
  std::vector<std::string> log;
  int hook = engine::AddLogHook([&](engine::LogLevel, std::string_view l) { log.emplace_back(l); });
  engine::World world;
  auto* img = world.CreateObject("Entry", nullptr, true)->AddComponent<engine::Image>();
  menus::kit::SetPictureOr(img, "Image/story/no_such_picture", "Image/menus/thumb_paper");
  engine::RemoveLogHook(hook);
  ASSERT_TRUE(img->sprite);
  EXPECT_EQ(img->sprite->path(), "Image/menus/thumb_paper");
  bool logged = false;
  for (const auto& l : log) logged = logged || l.find("no_such_picture") != std::string::npos;
  EXPECT_TRUE(logged);
}
