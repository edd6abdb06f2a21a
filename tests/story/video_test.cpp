// The title and the video pop-ups: the opening and its skip button, and the subtitles shown
// against a small committed clip by its play position.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/popup_panel.h"
#include "story/video_popup.h"
#include "story_support.h"

using namespace story_test;
namespace fs = std::filesystem;
namespace sc = tisa::game::scene;
using tisa::engine::GameObject;

namespace {

// The game's resources with the test clip and its subtitle files in Movie/.
fs::path MergedResources() {
  fs::path root = tisa::testing::FreshFolder("story-resources");
  fs::create_directories(root / "Movie");
  for (const auto& entry : fs::directory_iterator(TISA_RESOURCE_DIR))
    if (entry.path().filename() != "Movie") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(fs::path(STORY_TEST_DATA) / "Movie"))
    fs::copy_file(entry.path(), root / "Movie" / entry.path().filename());
  return root;
}

struct ClipRun {
  explicit ClipRun(std::string lang) : run(lang) {
    previous = tisa::engine::ResourceRoot();
    tisa::engine::SetResourceRoot(MergedResources());
    run.manager().lang = lang;
    GameObject* canvas = run.h.Find("Canvas");
    popup = tisa::story::OpenVideoPopup(canvas, "storyclip");
    run.h.Step(1);
  }
  ~ClipRun() { tisa::engine::SetResourceRoot(previous); }

  // Plays the clip to its end; the label's text at each frame, by the video's time.
  std::vector<std::pair<double, std::string>> Play() {
    std::vector<std::pair<double, std::string>> seen;
    popup->Open();
    for (int i = 0; i < 400 && popup->panel->IsVisible(); ++i) {
      run.h.Step(1);
      tisa::engine::Text* text = popup->displayer->Text.get();
      seen.emplace_back(popup->player->time(), text && text->gameObject()->activeInHierarchy() ? text->text() : "<hidden>");
    }
    return seen;
  }

  StoryRun run;
  tisa::story::VideoPopup* popup = nullptr;
  fs::path previous;
};

std::string At(const std::vector<std::pair<double, std::string>>& seen, double t) {
  for (const auto& [time, text] : seen)
    if (time >= t) return text;
  return "<after the end>";
}

}  // namespace

TEST(VideoSubtitles, ShownByTheVideosPlayPosition) {
  ClipRun clip("eng");
  auto seen = clip.Play();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(At(seen, 0.3), "");
  EXPECT_EQ(At(seen, 0.5), "First line");  // in the frame its time stamp comes
  EXPECT_EQ(At(seen, 1.0), "First line");
  EXPECT_EQ(At(seen, 1.25), "");
  EXPECT_EQ(At(seen, 1.32), "Blink");      // a block of three frames still shows
  EXPECT_EQ(At(seen, 1.6), "");
  EXPECT_EQ(At(seen, 2.0), "Two\nlines");
  EXPECT_EQ(At(seen, 2.9), "Two\nlines");
  EXPECT_TRUE(clip.run.h.LogContains("Subtitles ended"));
  EXPECT_TRUE(clip.run.h.LogContains("Video Is Over"));  // the pop-up closed at the video's end
  EXPECT_FALSE(clip.popup->panel->IsVisible());
  EXPECT_NEAR(seen.back().first, 4.0, 0.1);
}

TEST(VideoSubtitles, FileWithAByteOrderMarkAndCarriageReturns) {
  ClipRun clip("kor");
  auto seen = clip.Play();
  EXPECT_EQ(At(seen, 0.6), "\xEC\xB2\xAB \xEC\xA4\x84");  // 첫 줄: the first block is kept
  EXPECT_EQ(At(seen, 2.5), "\xEB\x91\x98\xEC\xA7\xB8");
}

TEST(VideoSubtitles, TheLabelFadesInAndThePanelStaysOverShortGaps) {
  ClipRun clip("eng");
  clip.popup->Open();
  auto* text = clip.popup->displayer->Text.get();
  auto* bg = clip.popup->displayer->subtitleBG.get();
  clip.run.h.RunUntil([&] { return text->text() == "First line"; });
  EXPECT_TRUE(bg->gameObject()->activeSelf());
  EXPECT_NEAR(bg->color.a, 0.6f, 1e-6);
  clip.run.h.Step(45);
  EXPECT_NEAR(text->color.a, 1.0f, 1e-3);
  EXPECT_EQ(text->text(), "");  // past the block's end at 1.2 s
  // The gap from 1.35 s to 2.0 s is 39 frames: the panel stays up over it.
  clip.run.h.RunUntil([&] { return text->text() == "Two\nlines"; });
  EXPECT_TRUE(bg->gameObject()->activeSelf());
}

TEST(VideoSubtitles, StalledVideoKeepsItsSubtitle) {
  ClipRun clip("eng");
  clip.popup->Open();
  auto* text = clip.popup->displayer->Text.get();
  clip.run.h.RunUntil([&] { return text->text() == "First line"; });
  clip.popup->player->Pause();
  clip.run.h.Step(120);  // two seconds of game time, the video standing still
  EXPECT_EQ(text->text(), "First line");
  clip.popup->player->Play();
  clip.run.h.RunUntil([&] { return text->text() == "Two\nlines"; });
  EXPECT_GE(clip.popup->player->time(), 2.0);
}

TEST(VideoSubtitles, MissingSubtitleFileIsLoggedAndTheVideoPlaysOn) {
  ClipRun clip("vie");
  auto seen = clip.Play();
  EXPECT_TRUE(clip.run.h.LogContains("Subtitle file is null"));
  EXPECT_NEAR(seen.back().first, 4.0, 0.1);  // the clip played to its end
}

TEST(VideoSubtitles, SkipClosesThePopupAndStopsTheSubtitles) {
  ClipRun clip("eng");
  clip.popup->Open();
  clip.run.h.Step(40);
  EXPECT_TRUE(clip.popup->displayer->running());
  ASSERT_TRUE(clip.run.h.Click("Btn_Close"));
  clip.run.h.Step(20);
  EXPECT_FALSE(clip.popup->panel->IsVisible());
  EXPECT_FALSE(clip.popup->displayer->running());
  EXPECT_FALSE(clip.popup->player->isPlaying());
}

TEST(VideoSubtitles, EpilogueEndLeadsToTheCredits) {
  // The epilogue's handler on a pop-up whose video is missing: it ends at once.
  StoryRun run;
  auto previous = tisa::engine::ResourceRoot();
  tisa::engine::SetResourceRoot(MergedResources());  // no epilogue video there
  tisa::engine::PlayerPrefs::SetString("isTimeToCreditPlay", "no");
  auto* popup = tisa::story::OpenVideoPopup(run.h.Find("Canvas"), "epilogue");
  run.h.Step(1);
  popup->Open();
  run.h.Step(5);
  EXPECT_EQ(run.scene(), sc::MainMenu);
  // The menu found "yes" and showed the credits once (which sets "no" again).
  EXPECT_TRUE(run.h.LogContains("CreditPopup."));
  EXPECT_EQ(tisa::engine::PlayerPrefs::GetString("isTimeToCreditPlay"), "no");
  EXPECT_TRUE(run.h.LogContains("Video Is Over"));
  tisa::engine::SetResourceRoot(previous);
}

TEST(Title, OpeningStartsAfterTwoSecondsAndAMissingVideoGoesOnToTheMainMenu) {
  auto previous = tisa::engine::ResourceRoot();
  tisa::testing::Harness h(Options("eng"));
  tisa::engine::SetResourceRoot(MergedResources());  // no opening video there
  h.LoadScene(sc::Title);
  h.Step(60);
  EXPECT_FALSE(h.Find("Opening"));
  h.Step(70);
  EXPECT_EQ(h.world().activeSceneName(), sc::MainMenu);
  EXPECT_TRUE(h.LogContains("Movie/opening"));
  tisa::engine::SetResourceRoot(previous);
}

TEST(Title, TheGamesOpeningPlaysAndSkipLeavesItForTheMainMenu) {
  tisa::testing::Harness h(Options("eng", sc::Title));
  h.Step(150);  // 2.5 s: the opening has started
  ASSERT_TRUE(h.Find("Opening"));
  auto* video = h.Find("Screen")->GetComponent<tisa::engine::VideoPlayer>();
  ASSERT_TRUE(video);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_GT(video->time(), 0.3);
  EXPECT_GE(video->length(), 20.0);  // the opening runs 20 to 40 s
  EXPECT_LE(video->length(), 40.0);
  EXPECT_EQ(h.world().activeSceneName(), sc::Title);
  ASSERT_TRUE(h.Click("Btn_Skip"));
  h.Step(2);
  EXPECT_EQ(h.world().activeSceneName(), sc::MainMenu);
}

TEST(Title, SkipGoesToTheMainMenu) {
  tisa::testing::Harness h(Options("eng", sc::Title));
  h.Step(10);
  ASSERT_TRUE(h.Click("Btn_Skip"));
  h.Step(2);
  EXPECT_EQ(h.world().activeSceneName(), sc::MainMenu);
}

TEST(Title, TheOpeningPlaysUntilItsEnd) {
  // The title with the test clip as its opening: it plays through, then the main menu.
  auto previous = tisa::engine::ResourceRoot();
  fs::path root = MergedResources();
  fs::copy_file(root / "Movie/storyclip.webm", root / "Movie/opening.webm");
  tisa::testing::Harness h(Options("eng"));
  tisa::engine::SetResourceRoot(root);
  h.LoadScene(sc::Title);
  h.Step(130);
  EXPECT_TRUE(h.Find("Opening"));
  EXPECT_EQ(h.world().activeSceneName(), sc::Title);
  EXPECT_TRUE(h.RunUntil([&] { return h.world().activeSceneName() == sc::MainMenu; }, 400));
  tisa::engine::SetResourceRoot(previous);
}

TEST(VideoSubtitles, ThePanelHidesAfterAHundredBlankFrames) {
  // "deu": a block at 0.2-0.4 s, then nothing until 3.0 s.
  ClipRun clip("deu");
  clip.popup->Open();
  auto* bg = clip.popup->displayer->subtitleBG.get();
  auto* video = clip.popup->player.get();
  clip.run.h.RunUntil([&] { return clip.popup->displayer->Text->text() == "Eins"; });
  EXPECT_TRUE(bg->gameObject()->activeSelf());
  clip.run.h.RunUntil([&] { return video->time() >= 0.4 + 95.0 / 60; });
  EXPECT_TRUE(bg->gameObject()->activeSelf());
  clip.run.h.RunUntil([&] { return video->time() >= 0.4 + 105.0 / 60; });
  EXPECT_FALSE(bg->gameObject()->activeSelf());
  clip.run.h.RunUntil([&] { return clip.popup->displayer->Text->text() == "Zwei"; });
  EXPECT_TRUE(bg->gameObject()->activeSelf());
}

TEST(VideoSubtitles, PrologueAndEpilogueShowTheirFirstLineInAllTenLanguages) {
  // The game's own subtitle files over the test clip standing in for each video: at 3.5 s of
  // video the first block of the player's language is on the label. (A small window keeps
  // the twenty runs quick.)
  auto options = Options("eng");
  options.width = 480;
  options.height = 270;
  tisa::testing::Harness h(options);
  auto previous = tisa::engine::ResourceRoot();
  fs::path root = MergedResources();
  fs::remove_all(root / "Movie");
  fs::create_directories(root / "Movie");
  for (const auto& entry : fs::directory_iterator(fs::path(TISA_RESOURCE_DIR) / "Movie"))
    if (entry.path().extension() == ".srt") fs::copy_file(entry.path(), root / "Movie" / entry.path().filename());
  for (const char* movie : {"prologue", "epilogue"})
    fs::copy_file(fs::path(STORY_TEST_DATA) / "Movie/storyclip.webm", root / "Movie" / (std::string(movie) + ".webm"));
  tisa::engine::SetResourceRoot(root);
  for (const char* movie : {"prologue", "epilogue"})
    for (const char* lang : {"kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"}) {
      tisa::game::Manager::Instance()->lang = lang;
      auto* popup = tisa::story::OpenVideoPopup(h.Find("Canvas"), movie);
      h.Step(1);
      popup->Open();
      h.RunUntil([&] { return popup->player->time() >= 3.5; }, 400);
      auto file = tisa::engine::LoadTextResource(std::string("Movie/") + movie + "_" + lang);
      ASSERT_TRUE(file) << movie << " " << lang;
      tisa::story::SRTParser parser{std::optional<std::string_view>(*file)};
      ASSERT_FALSE(parser.subtitles().empty()) << movie << " " << lang;
      EXPECT_EQ(popup->displayer->Text->text(), tisa::story::DisplayText(parser.subtitles().front().Text))
          << movie << " " << lang;
      EXPECT_FALSE(popup->displayer->Text->text().empty()) << movie << " " << lang;
      popup->Close();
      h.Step(12);
      h.world().Destroy(popup->gameObject());
      h.Step(1);
    }
  tisa::engine::SetResourceRoot(previous);
}
