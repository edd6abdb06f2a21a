#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "engine/platform/settings_store.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/text.h"
#include "game/manager.h"
#include "game/run_options.h"
#include "menus/lobby_manager.h"
#include "menus/sound_manager.h"
#include "menus_support.h"
#include "ui/page_effects.h"

using namespace tisa;
using namespace tisa::menus::testing;
using tisa::testing::Harness;
using tisa::testing::HarnessOptions;
using engine::Color;

namespace {

menus::LobbyManager* Lobby(Harness& h) { return h.world().FindObjectOfType<menus::LobbyManager>(); }

int Page(Harness& h) { return Lobby(h)->scrollSnap->CurrentPage(); }

// Opens a select on a prepared save and waits for its scroll to the player's chapter.
void Open(Harness& h) {
  ASSERT_TRUE(h.ok());
  ASSERT_TRUE(h.RunUntil([&] { return Lobby(h) && Lobby(h)->scrolled(); }, 900));
  h.Step(30);
}

std::string Text(Harness& h, const std::string& name) {
  engine::GameObject* o = h.Find(name);
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text() : "<none>";
}

}  // namespace

// The chapter select's cases, one table over prepared saves.
TEST(ChapterSelect, OpensWhatTheSavedRecordAllows) {
  struct Case {
    const char* what;
    const char* scene;
    std::function<void(game::UserData&)> save;
    int page;                       // where the scroll ends
    std::vector<std::string> open;  // chapter buttons that work
    std::vector<std::string> shut;
    std::string chapter;            // chapter button to press
    std::vector<std::string> stagesOpen, stagesShut;
    std::string counter;
  } cases[] = {
      {"fresh save", "04.SelectChapter", nullptr, 0, {"ChapterC1"}, {"ChapterC2", "ChapterC9"}, "ChapterC1",
       {"Stage_C1S1"}, {"Stage_C1S2", "Stage_C1S9"}, "0 / 324"},
      {"C3S4", "04.SelectChapter",
       [](game::UserData& d) {
         d.clearStage = "C3S4";
         StarsUpTo(d, 2, 2);
         for (int s = 0; s < 3; ++s) d.chapterList[2].stageList[size_t(s)].starCount = 3;
       },
       3, {"ChapterC1", "ChapterC2", "ChapterC3"}, {"ChapterC4"}, "ChapterC3",
       {"Stage_C3S1", "Stage_C3S4"}, {"Stage_C3S5", "Stage_C3S9"}, "45 / 324"},
      {"118 stars", "10.SelectBonus",
       [](game::UserData& d) {
         StarsUpTo(d, 4, 3);
         for (int s = 0; s < 3; ++s) d.chapterList[4].stageList[size_t(s)].starCount = 3;
         d.chapterList[4].stageList[3].starCount = 1;
         d.clearStage = "C5S5";
       },
       1, {"ChapterB1"}, {"ChapterB2", "ChapterB3"}, "ChapterB1", {"Stage_B1S1"}, {"Stage_B1S2"}, "118 / 324"},
      {"currentDLCStage 10", "09.DLCSelectChapter", [](game::UserData& d) { d.currentDLCStage = 10; }, 2,
       {"ChapterD1", "ChapterD2"}, {"ChapterD3", "ChapterD4"}, "ChapterD2", {"Stage_D2S1"}, {"Stage_D2S2"}, "9"},
      {"after D4S9", "09.DLCSelectChapter", [](game::UserData& d) { d.currentDLCStage = 37; }, 0,
       {"ChapterD1", "ChapterD4"}, {}, "ChapterD4", {"Stage_D4S9"}, {}, "36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HarnessOptions o;
    o.scene = c.scene;
    o.dataDir = PreparedSave(c.save);
    Harness h(o);
    Open(h);
    EXPECT_EQ(Page(h), c.page);
    for (const auto& n : c.open) EXPECT_TRUE(Pressable(h, n)) << n;
    for (const auto& n : c.shut) EXPECT_FALSE(Pressable(h, n)) << n;
    EXPECT_EQ(Text(h, "txtStarCount"), c.counter);
    ASSERT_TRUE(h.Click(c.chapter));
    h.Step(20);
    for (const auto& n : c.stagesOpen) EXPECT_TRUE(Pressable(h, n)) << n;
    for (const auto& n : c.stagesShut) EXPECT_FALSE(Pressable(h, n)) << n;
  }
}

TEST(ChapterSelect, BonusRequirementsAndStarIcons) {
  HarnessOptions o;
  o.scene = "10.SelectBonus";
  o.dataDir = PreparedSave([](game::UserData& d) {
    StarsUpTo(d, 4, 3);
    d.chapterList[4].stageList[0].starCount = 3;
    d.chapterList[4].stageList[1].starCount = 3;
    d.chapterList[4].stageList[2].starCount = 2;
    d.bonusChapterList[0].stageList[0].starCount = 2;  // 118 in all
    d.clearBonus = "B1S2";
  });
  Harness h(o);
  Open(h);
  auto* lobby = Lobby(h);
  EXPECT_EQ(lobby->needStarChpater1->text(), "118 / 69");
  EXPECT_EQ(lobby->needStarChpater2->text(), "118 / 119");
  EXPECT_EQ(lobby->needStarChpater3->text(), "118 / 169");
  EXPECT_FALSE(lobby->needStarChpater1->gameObject()->activeInHierarchy()) << "an open chapter hides its requirement";
  EXPECT_TRUE(lobby->needStarChpater2->gameObject()->activeInHierarchy());
  EXPECT_EQ(Page(h), 1);
  ASSERT_TRUE(h.Click("ChapterB1"));
  h.Step(20);
  EXPECT_TRUE(Pressable(h, "Stage_B1S2"));
  EXPECT_EQ(lobby->starViews[0]->color, Color::White());
  EXPECT_EQ(lobby->starViews[0]->sprite, lobby->starSprits[1]) << "two stars";
  EXPECT_EQ(lobby->starViews[1]->color.a, 0) << "no stars yet: no icon";
}

TEST(ChapterSelect, FreshSaveShowsNoStarIconsAndEscapeClosesThenLeaves) {
  HarnessOptions o;
  o.scene = "04.SelectChapter";
  Harness h(o);
  Open(h);
  ASSERT_TRUE(h.Click("ChapterC1"));
  h.Step(20);
  auto* lobby = Lobby(h);
  for (int s = 0; s < 9; ++s) EXPECT_EQ(lobby->starViews[size_t(s)]->color.a, 0) << s;
  EXPECT_TRUE(lobby->uiPopups[0]->IsVisible());
  h.PressKey(SDLK_ESCAPE);
  h.Step(20);
  EXPECT_FALSE(lobby->uiPopups[0]->IsVisible());
  EXPECT_EQ(h.world().activeSceneName(), "04.SelectChapter") << "the first Escape closes the pop-up only";
  h.PressKey(SDLK_ESCAPE);
  h.Step(3);
  EXPECT_TRUE(h.LogContains("scene: 12.LoadingAsync")) << "the second leaves for the loading screen";
}

TEST(ChapterSelect, EpilogueAndExtraStageStayLockedUntilTheLastStageIsWon) {
  struct Case {
    bool isEnd;
    int c9s9;
    bool open;
  } cases[] = {{false, 3, false}, {true, 0, false}, {true, 3, true}};
  for (const Case& c : cases) {
    HarnessOptions o;
    o.scene = "04.SelectChapter";
    o.dataDir = PreparedSave([&](game::UserData& d) {
      d.clearStage = "C9S9";
      d.isEnd = c.isEnd;
      StarsUpTo(d, 9, 3);
      for (auto& ch : d.bonusChapterList)
        for (auto& st : ch.stageList) st.starCount = 3;
      d.chapterList[8].stageList[8].starCount = c.c9s9;
    });
    Harness h(o);
    Open(h);
    Lobby(h)->scrollSnap->JumpToScreen(10);
    h.Step(2);
    EXPECT_EQ(Pressable(h, "Btn_Epilogue"), c.open) << c.isEnd << c.c9s9;
    Lobby(h)->scrollSnap->JumpToScreen(9);
    h.Step(2);
    ASSERT_TRUE(h.Click("ChapterC9"));
    h.Step(20);
    EXPECT_EQ(Pressable(h, "Stage_C9S0"), c.open) << c.isEnd << c.c9s9;
  }
}

TEST(ChapterSelect, StageButtonStartsTheStageAndChapterStorySetsItsMusic) {
  HarnessOptions o;
  o.scene = "04.SelectChapter";
  Harness h(o);
  Open(h);
  h.Click("ChapterC1");
  h.Step(20);
  ASSERT_TRUE(h.Click("Btn_Replay"));
  h.Step(2);
  auto* m = game::Manager::Instance();
  EXPECT_EQ(m->currentStory, "C1AS");
  EXPECT_TRUE(m->isSelectChapter);
  EXPECT_EQ(h.world().activeSceneName(), "05.VideoTest");
  // Back from the story: its page and its pop-up again.
  h.LoadScene("04.SelectChapter");
  h.Step(20);
  EXPECT_FALSE(m->isSelectChapter);
  EXPECT_EQ(Page(h), 1);
  EXPECT_TRUE(Lobby(h)->uiPopups[0]->IsVisible());
  ASSERT_TRUE(h.Click("Stage_C1S1"));
  h.Step(2);
  EXPECT_EQ(m->currentStage, "C1S1");
  EXPECT_EQ(h.world().activeSceneName(), "05.VideoTest") << "C1S1 opens with its story";
}

TEST(ChapterSelect, TesterShortcutOpensEveryStageOnlyWithTheTesterOption) {
  for (bool tester : {false, true}) {
    game::RunOptions run;
    run.tester = tester;
    game::SetRunOptions(run);
    HarnessOptions o;
    o.scene = "04.SelectChapter";
    Harness h(o);
    Open(h);
    h.PressKey(SDLK_o);
    for (int i = 0; i < 8; ++i) {
      for (int f = 0; f < 3; ++f) h.world().input().PointerDown(f, {100.0f + f * 50, 100});
      h.Step(1);
    }
    for (int f = 0; f < 3; ++f) h.world().input().PointerUp(f, {100.0f + f * 50, 100});
    h.Step(2);
    EXPECT_EQ(Lobby(h)->testMode(), tester);
    EXPECT_EQ(Pressable(h, "ChapterC9"), tester);
    EXPECT_TRUE(game::UserData::NewRecord().clearStage == game::Manager::Instance()->GetUserData()->clearStage)
        << "the saved progress is not changed";
  }
  game::SetRunOptions({});
}

TEST(PageEffects, WeatherFollowsOpenChapterPagesAndSplashesTakeTurns) {
  HarnessOptions o;
  o.scene = "04.SelectChapter";
  o.dataDir = PreparedSave([](game::UserData& d) { d.clearStage = "C8S1"; });
  Harness h(o);
  Open(h);
  auto* fx = h.world().FindObjectOfType<ui::ChatperFx>();
  ASSERT_NE(fx, nullptr);
  auto* snap = Lobby(h)->scrollSnap.get();
  auto shown = [&](engine::GameObject* g) { return g && g->activeSelf(); };
  snap->JumpToScreen(2);
  h.Step(2);
  EXPECT_TRUE(shown(fx->rainFx.get()));
  snap->JumpToScreen(3);
  h.Step(2);
  EXPECT_FALSE(shown(fx->rainFx.get()));
  EXPECT_FALSE(fx->currentFx);
  snap->JumpToScreen(4);
  h.Step(2);
  EXPECT_TRUE(shown(fx->sakuraFx.get()));
  snap->JumpToScreen(6);
  h.Step(2);
  EXPECT_TRUE(shown(fx->snowFx.get()));
  snap->JumpToScreen(8);
  h.Step(2);
  int active = 0;
  for (auto& b : fx->bloodfxlist) active += b->activeSelf();
  EXPECT_EQ(active, 1);
  // Six splashes in a row: the sixth reuses the first object.
  fx->current = 0;
  for (int i = 0; i < 6; ++i) fx->Blood();
  EXPECT_EQ(fx->current, 1);
  h.Step(200);  // the animations chain one splash after another
  active = 0;
  for (auto& b : fx->bloodfxlist) active += b->activeSelf();
  EXPECT_GE(active, 1);
  snap->JumpToScreen(10);  // the epilogue page has no chapter button of its own
  h.Step(2);
  active = 0;
  for (auto& b : fx->bloodfxlist) active += b->activeSelf();
  EXPECT_EQ(active, 0) << "splashes stop when the page leaves 8";
  EXPECT_FALSE(fx->currentFx);
}

TEST(PageEffects, LockedRedNightShowsNoSplashes) {
  HarnessOptions o;
  o.scene = "04.SelectChapter";
  o.dataDir = PreparedSave([](game::UserData& d) { d.clearStage = "C7S1"; });
  Harness h(o);
  Open(h);
  auto* fx = h.world().FindObjectOfType<ui::ChatperFx>();
  Lobby(h)->scrollSnap->JumpToScreen(8);
  h.Step(30);
  for (auto& b : fx->bloodfxlist) EXPECT_FALSE(b->activeSelf());
  Lobby(h)->scrollSnap->JumpToScreen(2);
  h.Step(2);
  EXPECT_TRUE(fx->rainFx->activeSelf());
}

TEST(PageEffects, BlockSlideStampsOnClearedStages) {
  HarnessOptions o;
  o.scene = "09.DLCSelectChapter";
  o.dataDir = PreparedSave([](game::UserData& d) { d.currentDLCStage = 13; });
  Harness h(o);
  Open(h);
  auto pools = h.world().FindObjectsOfType<ui::DojangPool>();
  EXPECT_TRUE(pools.empty()) << "pop-ups are closed";
  Lobby(h)->Btn_UpdateLobbyForDLC(0);
  h.Step(60);
  auto* pool = h.world().FindObjectOfType<ui::DojangPool>();
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->dojangList.size(), 9u);
  int shown = 0;
  for (auto& t : pool->dojangList) shown += t->gameObject()->activeSelf();
  EXPECT_EQ(shown, 9) << "chapter 1 is finished: all nine stamped";
  Lobby(h)->uiPopups[0]->Hide();
  h.Step(20);
  Lobby(h)->Btn_UpdateLobbyForDLC(1);
  h.Step(60);
  pool = nullptr;
  for (auto* p : h.world().FindObjectsOfType<ui::DojangPool>()) pool = p;
  ASSERT_NE(pool, nullptr);
  shown = 0;
  for (auto& t : pool->dojangList) shown += t->gameObject()->activeSelf();
  EXPECT_EQ(pool->dojangList.size(), 4u) << "every open stage of the chapter has a stamp";
  EXPECT_EQ(shown, 3) << "D2S1-D2S3 won, D2S4 next";
}

TEST(ChapterSelect, PrologueOpensOverTheSelectAndEscapeClosesItFirst) {
  HarnessOptions o;
  o.scene = "04.SelectChapter";
  Harness h(o);
  Open(h);
  ASSERT_EQ(Page(h), 0);
  auto* music = h.world().FindObjectOfType<menus::SoundManager>();
  ASSERT_TRUE(h.Click("Btn_Prologue"));
  h.Step(20);
  auto* lobby = Lobby(h);
  ASSERT_EQ(lobby->videoPopups.size(), 2u);
  EXPECT_TRUE(lobby->videoPopups[0]->panel->IsVisible());
  EXPECT_FALSE(music->audioSource->isPlaying()) << "the music stops for the video";
  h.PressKey(SDLK_d);
  h.Step(30);
  EXPECT_EQ(Page(h), 0) << "no page turns under the video";
  h.PressKey(SDLK_ESCAPE);
  h.Step(30);
  EXPECT_FALSE(lobby->videoPopups[0]->panel->IsVisible());
  EXPECT_EQ(h.world().activeSceneName(), "04.SelectChapter");
  EXPECT_TRUE(music->audioSource->isPlaying()) << "and plays again";
}
