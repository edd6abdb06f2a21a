#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "engine/core/animator.h"
#include "engine/core/app_control.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "game/manager.h"
#include "game/settings_keys.h"
#include "menus/gallery.h"
#include "menus/main_menu.h"
#include "menus/menu_focus.h"
#include "menus/sound_manager.h"
#include "menus_support.h"

using namespace tisa;
using namespace tisa::menus::testing;
using tisa::testing::Harness;
using tisa::testing::HarnessOptions;
using engine::Color;
namespace PlayerPrefs = tisa::engine::PlayerPrefs;
namespace keys = tisa::game::settings;

namespace {

menus::MainMenu* Menu(Harness& h) { return h.world().FindObjectOfType<menus::MainMenu>(); }

// A main menu past its first-run control choice.
HarnessOptions MenuOn(std::string dataDir = {}) {
  HarnessOptions o;
  o.scene = "02.MainMenu";
  o.dataDir = dataDir;
  return o;
}

void Ready(Harness& h, bool firstRun = false) {
  ASSERT_TRUE(h.ok());
  if (!firstRun) {
    PlayerPrefs::SetString(keys::kFirstPlay, "false");
    h.LoadScene("02.MainMenu");
  }
  h.Step(40);
}

}  // namespace

TEST(MainMenu, FirstStartStoresItsKeysAndAsksForTheControls) {
  Harness h(MenuOn());
  ASSERT_TRUE(h.ok());
  h.Step(2);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kSpeed), 7);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kResolution), 2);
  EXPECT_EQ(Menu(h)->resolutionDropdown->value(), 2);
  EXPECT_EQ(engine::AppControl::TargetFrameRate(), 60);
  h.Step(30);
  ASSERT_TRUE(Menu(h)->firstControlSelect->IsVisible());
  ASSERT_TRUE(h.Click("Card_Click"));
  h.Step(30);
  EXPECT_FALSE(Menu(h)->firstControlSelect->IsVisible());
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kControl), 2);
  EXPECT_EQ(game::Manager::Instance()->testInput, 2);
  // The choice is kept: the menu sets the stored scheme at every visit, and asks only once.
  game::Manager::Instance()->testInput = 3;
  h.LoadScene("02.MainMenu");
  h.Step(30);
  EXPECT_EQ(game::Manager::Instance()->testInput, 2);
  EXPECT_FALSE(Menu(h)->firstControlSelect->IsVisible());
}

TEST(MainMenu, TitlePictureChangesFrom323Stars) {
  struct Case {
    int stars;
    bool variant;
  } cases[] = {{322, false}, {323, true}, {324, true}};
  for (const Case& c : cases) {
    Harness h(MenuOn(PreparedSave([&](game::UserData& d) {
      StarsUpTo(d, 9, 3);
      for (auto& ch : d.bonusChapterList)
        for (auto& s : ch.stageList) s.starCount = 3;
      int drop = 324 - c.stars;
      d.bonusChapterList[2].stageList[8].starCount -= drop;
    })));
    Ready(h);
    auto* img = Menu(h)->defaultImg->GetComponent<engine::Image>();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->path() == "Image/title_YT2560", c.variant) << c.stars;
  }
}

TEST(MainMenu, ThreeSpeedPressesComeBackToWalking) {
  Harness h(MenuOn());
  Ready(h);
  auto* anim = Menu(h)->tisaAim.get();
  ASSERT_TRUE(h.Click("Btn_SpeedToggle"));
  h.Step(2);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kSpeed), 20);
  EXPECT_TRUE(anim->GetBool("RightWalk"));
  EXPECT_EQ(anim->speed, 2);
  h.Click("Btn_SpeedToggle");
  h.Step(2);
  EXPECT_TRUE(anim->GetBool("RightRun"));
  EXPECT_EQ(Menu(h)->SpeedImgTarget->sprite, Menu(h)->SpeedSprites[2]);
  h.Click("Btn_SpeedToggle");
  h.Step(2);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kSpeed), 7);
  EXPECT_FALSE(anim->GetBool("RightRun"));
  EXPECT_EQ(anim->speed, 1);
  EXPECT_EQ(Menu(h)->SpeedImgTarget->sprite, Menu(h)->SpeedSprites[0]);
}

TEST(MainMenu, EscapeClosesTheFirstListedPopupThenAsksToQuit) {
  Harness h(MenuOn());
  Ready(h);
  auto* m = Menu(h);
  m->ShowGallaryPopup();
  m->PopupSelect(0);
  h.Step(20);
  ASSERT_TRUE(m->gallaryPopup->IsVisible());
  ASSERT_TRUE(m->popups[0]->IsVisible());
  h.PressKey(SDLK_ESCAPE);
  h.Step(20);
  EXPECT_FALSE(m->gallaryPopup->IsVisible()) << "the gallery is listed before the settings";
  EXPECT_TRUE(m->popups[0]->IsVisible());
  h.PressKey(SDLK_ESCAPE);
  h.Step(20);
  EXPECT_FALSE(m->popups[0]->IsVisible());
  h.PressKey(SDLK_ESCAPE);
  h.Step(20);
  EXPECT_TRUE(m->areYouQuit->IsVisible());
  engine::AppControl::ClearQuit();
  ASSERT_TRUE(h.Click("Btn_QuitYes"));
  EXPECT_TRUE(engine::AppControl::QuitRequested());
  engine::AppControl::ClearQuit();
}

TEST(MainMenu, GalleryStoryReturnsToTheGalleryOnce) {
  Harness h(MenuOn(PreparedSave([](game::UserData& d) { d.clearStage = "C1S5"; })));
  Ready(h);
  auto* m = Menu(h);
  m->ShowGallaryPopup();
  h.Step(20);
  m->Btn_StoryPop();
  h.Step(5);
  ASSERT_TRUE(h.Click("Story_C1S5"));
  h.Step(2);
  auto* manager = game::Manager::Instance();
  EXPECT_TRUE(manager->isGallary);
  EXPECT_EQ(manager->currentStory, "C1S5");
  EXPECT_EQ(h.world().activeSceneName(), "05.VideoTest");
  h.LoadScene("02.MainMenu");
  h.Step(20);
  auto seen = [&] {
    auto* p = Menu(h)->gallaryPopup.get();
    auto* g = p->gameObject()->GetComponent<engine::CanvasGroup>();
    return p->IsVisible() && g && g->alpha > 0.5f;
  };
  EXPECT_FALSE(seen()) << "not before 0.5 s";
  h.Step(40);
  EXPECT_TRUE(seen());
  EXPECT_TRUE(Menu(h)->gallaryPopup->IsVisible());
  EXPECT_FALSE(manager->isGallary);
  h.LoadScene("02.MainMenu");
  h.Step(60);
  EXPECT_FALSE(Menu(h)->gallaryPopup->IsVisible()) << "once";
}

TEST(Gallery, EntriesOpenByProgressAndAGreyPictureShowsNoViewer) {
  Harness h(MenuOn(PreparedSave([](game::UserData& d) {
    d.clearStage = "C2S3";
    d.chapterList[0].stageList[8].starCount = 2;  // C1S9 won
  })));
  Ready(h);
  auto* m = Menu(h);
  m->ShowGallaryPopup();
  h.Step(30);
  auto color = [&](const char* name) { return h.Find(name)->GetComponent<engine::Image>()->color; };
  EXPECT_EQ(color("Illust_c2rain"), Color::White());
  EXPECT_EQ(color("Illust_c2bamboo"), menus::kGrayBlack);
  ASSERT_TRUE(h.Click("Illust_c2bamboo"));
  h.Step(20);
  EXPECT_FALSE(h.Find("IllustViewer")) << "a grey picture changes only the viewer's sprite";
  ASSERT_TRUE(h.Click("Illust_c1room"));
  h.Step(20);
  EXPECT_TRUE(h.Find("IllustViewer"));
  h.PressKey(SDLK_ESCAPE);
  h.Step(20);
  m->Btn_StoryPop();
  h.Step(5);
  EXPECT_TRUE(Pressable(h, "Story_C1S9")) << "won: its closing story is open";
  EXPECT_TRUE(Pressable(h, "Story_C2S1"));
  EXPECT_FALSE(Pressable(h, "Story_C2S9"));
  EXPECT_EQ(color("Story_C2S9"), menus::kGrayBlack);
}

TEST(Badges, BonusMarkAndGalleryMark) {
  Harness h(MenuOn(PreparedSave([](game::UserData& d) {
    StarsUpTo(d, 4, 3);
    for (int s = 0; s < 3; ++s) d.chapterList[4].stageList[size_t(s)].starCount = 3;
    d.chapterList[4].stageList[3].starCount = 2;  // 119
    d.clearStage = "C5S3";
  })));
  ASSERT_TRUE(h.ok());
  PlayerPrefs::SetString(keys::kFirstPlay, "false");
  PlayerPrefs::SetString("BonusChpater1", "false");
  PlayerPrefs::DeleteKey("BonusChpater2");
  PlayerPrefs::SetInt(keys::kGalleryOpenCount, 5);
  h.LoadScene("02.MainMenu");
  h.Step(60);
  auto* badge = h.world().FindObjectOfType<menus::Badge>();
  EXPECT_EQ(badge->bonusBadge->color, Color::White());
  EXPECT_EQ(PlayerPrefs::GetString("BonusChpater2"), "true");
  EXPECT_EQ(badge->gallaryOpenCount, 15) << "C1S1 to C5S1 open 13 story pictures, 119 stars two bonus ones";
  EXPECT_EQ(badge->gallaryBadge->color, Color::White());
  EXPECT_FALSE(Menu(h)->gallaryPopup->IsVisible()) << "the gallery was counted unseen";
  badge->bonusButton->Press();
  EXPECT_EQ(PlayerPrefs::GetString("BonusChpater2"), "false");
  EXPECT_EQ(badge->bonusBadge->color.a, 0);
  ASSERT_TRUE(h.Click("Btn_Gallery"));
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kGalleryOpenCount), 15);
  EXPECT_EQ(badge->gallaryBadge->color.a, 0);
}

TEST(Credits, CardsGoOffOneByOneAndTheMusicFollows) {
  Harness h(MenuOn());
  Ready(h);
  auto* music = h.world().FindObjectOfType<menus::SoundManager>();
  EXPECT_EQ(music->clip(), "music/mainmenu");
  ASSERT_TRUE(h.Click("Btn_Credits"));
  h.Step(2);
  EXPECT_EQ(music->clip(), "music/credit");
  auto* credit = h.world().FindObjectOfType<menus::Credit>();
  ASSERT_EQ(credit->cards.size(), 7u);
  auto shown = [&] {
    int n = 0;
    for (auto& c : credit->cards) n += c->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 7);
  h.Step(int(3 * 60) + 2);
  EXPECT_EQ(shown(), 6);
  EXPECT_FALSE(credit->cards[6]->activeSelf()) << "the top card goes first";
  h.Step(5 * 180);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(credit->cards[0]->activeSelf()) << "the last card stays";
  ASSERT_TRUE(h.Click("Btn_Close"));
  h.Step(2);
  EXPECT_EQ(music->clip(), "music/mainmenu");
}

TEST(Credits, ShowOnceAfterTheEpilogue) {
  Harness h(MenuOn());
  Ready(h);
  PlayerPrefs::SetString(keys::kCreditPlay, "yes");
  h.LoadScene("02.MainMenu");
  h.Step(30);
  EXPECT_TRUE(Menu(h)->popups[3]->IsVisible());
  EXPECT_EQ(PlayerPrefs::GetString(keys::kCreditPlay), "no");
  EXPECT_TRUE(h.LogContains("CreditPopup."));
}

// Title to the first stage and back, the way a player clicks.
TEST(Flow, TitleToTheFirstStageAndBackOnAFreshSave) {
  Harness h;
  ASSERT_TRUE(h.ok());
  h.Step(2);
  ASSERT_TRUE(h.Click("Btn_Skip"));
  h.Step(30);
  ASSERT_EQ(h.world().activeSceneName(), "02.MainMenu");
  ASSERT_TRUE(h.Click("Card_Drag"));
  h.Step(30);
  ASSERT_TRUE(h.Click("Btn_Story"));
  ASSERT_TRUE(h.RunUntil([&] { return h.world().activeSceneName() == "03.LoadingScene"; }, 120));
  ASSERT_TRUE(h.RunUntil([&] { return h.world().activeSceneName() == "04.SelectChapter"; }, 600));
  h.Step(150);
  ASSERT_TRUE(h.Click("ChapterC1"));
  h.Step(20);
  EXPECT_FALSE(Pressable(h, "Stage_C1S2"));
  ASSERT_TRUE(h.Click("Stage_C1S1"));
  h.Step(2);
  EXPECT_EQ(h.world().activeSceneName(), "05.VideoTest");
  EXPECT_EQ(game::Manager::Instance()->currentStage, "C1S1");
  // Back to the select the way the board's menu button goes, then Escape home.
  h.LoadScene("04.SelectChapter");
  h.Step(150);
  EXPECT_EQ(h.world().activeSceneName(), "04.SelectChapter");
  h.PressKey(SDLK_ESCAPE);
  ASSERT_TRUE(h.RunUntil([&] { return h.world().activeSceneName() == "02.MainMenu"; }, 600));
}

// The whole way with the keyboard only: Tab to a button, Enter to press it.
TEST(Flow, KeyboardOnlyFromTheMenuToAStage) {
  Harness h(MenuOn());
  Ready(h);
  auto* focus = h.world().FindObjectOfType<menus::MenuFocus>();
  ASSERT_NE(focus, nullptr);
  auto tabTo = [&](const std::string& name) {
    for (int i = 0; i < 60; ++i) {
      if (focus->focused() && focus->focused()->gameObject()->name() == name) return true;
      h.PressKey(SDLK_TAB);
      h.Step(1);
    }
    return false;
  };
  ASSERT_TRUE(tabTo("Btn_Story"));
  EXPECT_TRUE(h.Find("FocusRing")) << "the ring shows";
  h.PressKey(SDLK_RETURN);
  ASSERT_TRUE(h.RunUntil([&] { return h.world().activeSceneName() == "04.SelectChapter"; }, 900));
  h.Step(150);
  focus = h.world().FindObjectOfType<menus::MenuFocus>();
  EXPECT_FALSE(tabTo("ChapterC1")) << "a fresh save lands on the prologue page: chapter 1 is off the screen";
  h.PressKey(SDLK_d);  // the next page
  h.Step(60);
  ASSERT_TRUE(tabTo("ChapterC1"));
  h.PressKey(SDLK_RETURN);
  h.Step(20);
  ASSERT_TRUE(tabTo("Stage_C1S1")) << "the focus moves into the open pop-up";
  h.PressKey(SDLK_RETURN);
  h.Step(2);
  EXPECT_EQ(game::Manager::Instance()->currentStage, "C1S1");
}
