// The game manager in a headless world with empty scenes: the single instance, the start
// of a run, starting and counting a stage, the stage results and saved progress on disk,
// the language at start, the language picker and the sound switches.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/media/audio_system.h"
#include "engine/ui/button.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_registry.h"
#include "engine/platform/settings_store.h"
#include "engine/core/world.h"
#include "game/language_set.h"
#include "game/manager.h"
#include "game/sound_setting.h"
#include "game/user_data_stream.h"
#include "test_support.h"

namespace tisa::game {
namespace {

namespace fs = std::filesystem;

// SetUp registers each of these with a builder that does nothing, so opening one changes the
// active scene name without adding objects. A test that needs objects in a scene registers that
// name again with its own builder.
const char* const kScenes[] = {"01.Title", "02.MainMenu", "03.LoadingScene", "04.SelectChapter",
                               "05.VideoTest", "06.TestSceneKo", "07.DLCLoadingScene1", "08.DLCScene",
                               "09.DLCSelectChapter", "10.SelectBonus", "11.LoadingSceneBonus",
                               "12.LoadingAsync", "13.TestScenePa"};

// Binary mode keeps the bytes exact for comparison with encoded records. A file that cannot be
// opened gives an empty string and no error.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The parent folder is created first because a test may write a save before the manager has made
// the data folder.
void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// An empty argument leaves its element out altogether, so Story("", x) is a file with a closing
// story and no opening one.
std::string Story(const std::string& start, const std::string& end) {
  std::string xml = "<Game>";
  if (!start.empty()) xml += "<Start>" + start + "</Start>";
  if (!end.empty()) xml += "<End>" + end + "</End>";
  return xml + "</Game>";
}

std::string Scene(int id, const std::string& image) {
  return "<Scene id=\"" + std::to_string(id) + "\"><image>" + image +
         "</image><text lang=\"eng\">line</text></Scene>";
}

// A world with every scene registered (empty), its own data and resource folders, and
// the system locale fixed.
class ManagerTest : public ::testing::Test {
 protected:
  // The folders, preferences, locale and run language are set before the world exists, because the
  // manager reads the save and picks its language as soon as it is created. The manager is not
  // created here: a test can still place a save file or a preference first, and its first call to
  // Manager::Instance() then sees it.
  void SetUp() override {
    // The folder carries the test's name, so tests do not find each other's saves.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = test::ScratchFolder("manager-" + name);
    previousResources_ = engine::ResourceRoot();
    engine::SetResourceRoot(folder_ / "resources");
    fs::create_directories(folder_ / "resources" / "Subtitle");
    engine::SetDataFolder(folder_ / "data");
    // Preferences are shared by the whole process, so they are read anew once the data folder has
    // moved.
    engine::PlayerPrefs::Reload();
    // The callback reads locale_ when it is called, so a test may change the locale halfway
    // through.
    Manager::SetSystemLocaleSource([this] { return locale_; });
    Manager::SetRunLanguage("");
    hook_ = engine::AddLogHook([this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
    engine::SetLogToStderr(false);
    for (const char* scene : kScenes) registry_.Register(scene, [](engine::World&) {});
    registry_.Alias("TestScenePa", "13.TestScenePa");
    world_ = std::make_unique<engine::World>();
    world_->SetSceneRegistry(&registry_);
    world_->SwitchSceneNow("02.MainMenu");
  }

  // The world goes first, while the log hook and the registry it points to still exist. The hook
  // and the locale source capture this fixture, so both are taken out before it is destroyed, and
  // the resource root is put back for later tests.
  void TearDown() override {
    world_.reset();
    engine::RemoveLogHook(hook_);
    engine::SetLogToStderr(true);
    engine::SetResourceRoot(previousResources_);
    Manager::SetSystemLocaleSource(nullptr);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->Step(1.0f / 60);
  }

  // Searches what was logged since SetUp. Nothing empties log_, so a check that a line is absent
  // has to come before the step that writes it.
  bool Logged(std::string_view part) const {
    for (const auto& line : log_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  void AddStory(const std::string& name, const std::string& xml) {
    WriteText(folder_ / "resources" / "Subtitle" / (name + ".xml"), xml);
  }

  fs::path SavePath() const { return folder_ / "data" / "tavrel.data"; }

  // Decodes the file again on each call, so it shows what was really saved and not what the
  // manager holds in memory. If decoding fails the test is marked failed and an empty record is
  // returned, which lets the remaining checks run without reading an empty optional.
  UserData OnDisk() const {
    auto decoded = DecodeUserData(ReadBytes(SavePath()));
    EXPECT_TRUE(decoded.data) << decoded.error;
    return decoded.data.value_or(UserData{});
  }

  fs::path folder_;
  fs::path previousResources_;
  std::string locale_ = "en_US";
  std::vector<std::string> log_;
  int hook_ = 0;
  engine::SceneRegistry registry_;
  std::unique_ptr<engine::World> world_;
};

TEST_F(ManagerTest, OneInstanceSurvivesScenesAndASecondOneRemovesItself) {
  Manager* manager = Manager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->name(), "Manager");
  EXPECT_EQ(Manager::Instance(), manager);
  manager->currentStage = "C2S2";
  manager->moveCount = 7;

  // A scene that carries its own manager object.
  std::uint64_t other = 0;
  // This replaces the empty builder of the scene. The second manager is remembered by id because
  // the id can still be asked about after the object has gone, while a pointer could not be used.
  registry_.Register("04.SelectChapter", [&other](engine::World& world) {
    other = world.CreateObject("Manager")->AddComponent<Manager>()->id();
  });
  world_->LoadScene("04.SelectChapter");
  // The frames let the requested scene open and the surplus manager go before anything is checked.
  Step(2);
  EXPECT_EQ(world_->activeSceneName(), "04.SelectChapter");
  // If the builder had not run, other would still be 0 and the check that the second manager is
  // dead would prove nothing.
  ASSERT_NE(other, 0u);
  EXPECT_EQ(Manager::Instance(), manager);
  EXPECT_TRUE(world_->IsAlive(manager->id()));
  EXPECT_FALSE(world_->IsAlive(other));
  // Both objects were called "Manager", so the lookup by name must now reach the survivor.
  EXPECT_EQ(world_->Find("Manager"), manager->gameObject());
  EXPECT_EQ(manager->currentStage, "C2S2");
  EXPECT_EQ(manager->moveCount, 7);
}

TEST_F(ManagerTest, FirstRunWritesANewRecordAndLaterRunsLoadIt) {
  Manager* manager = Manager::Instance();
  ASSERT_TRUE(manager->userData);
  EXPECT_EQ(*manager->userData, UserData::NewRecord());
  EXPECT_EQ(ReadBytes(SavePath()), EncodeUserData(UserData::NewRecord()));
  // Creating the first record writes the file but does not count as loading it. The message
  // appears with the explicit read below.
  EXPECT_FALSE(Logged("Load File Success  tavrel.data"));

  auto earlier = manager->GetUserData();
  EXPECT_TRUE(Logged("Load File Success  tavrel.data"));
  // Every call reads the file again into a new record; an earlier holder keeps its own.
  auto again = manager->GetUserData();
  // Both holders are still alive here, so different addresses really mean two separate records.
  EXPECT_NE(earlier.get(), again.get());
  EXPECT_EQ(*earlier, *again);
}

TEST_F(ManagerTest, DamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
  // The bad file has to be in place before the first Manager::Instance(), which is when the save
  // is read.
  WriteText(SavePath(), "not a save file at all");
  Manager* manager = Manager::Instance();
  EXPECT_EQ(*manager->userData, UserData::NewRecord());
  // The unreadable bytes are kept unchanged under a numbered name, while the usual path gets a
  // fresh record.
  EXPECT_EQ(ReadBytes(folder_ / "data" / "tavrel.data.damaged-1"), "not a save file at all");
  EXPECT_EQ(OnDisk(), UserData::NewRecord());
  EXPECT_TRUE(Logged("kept aside as tavrel.data.damaged-1"));
}

TEST_F(ManagerTest, ShortRecordIsCompletedInMemory) {
  UserData shortRecord;
  // The record has two chapters, and the second is given a single stage with three stars, so the
  // manager has to fill in the rest.
  shortRecord.chapterList.resize(2);
  shortRecord.chapterList[1].stageList = {{3, false}};
  fs::create_directories(SavePath().parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete when the manager reads it.
  std::ofstream(SavePath(), std::ios::binary) << EncodeUserData(shortRecord);
  Manager* manager = Manager::Instance();
  ASSERT_TRUE(manager->userData->HasFullShape());
  EXPECT_EQ(manager->userData->chapterList[1].stageList[0].starCount, 3);
  // The total is still 3, so the stages that were filled in add no stars.
  EXPECT_EQ(manager->GetAllStarCount(), 3);
  EXPECT_TRUE(Logged("saved progress lacked chapters or stages"));
  // Stages the file lacked can be won and saved.
  manager->LoadGame("B3S9");
  // The stars are set after LoadGame, which puts them back to 3. Codes count from one and lists
  // from zero, so B3S9 is bonusChapterList[2].stageList[8].
  manager->starCount = 2;
  manager->ClearGame();
  EXPECT_EQ(OnDisk().bonusChapterList[2].stageList[8].starCount, 2);
}

TEST_F(ManagerTest, LoadGameOpensTheStoryOrTheBoard) {
  AddStory("C1S2", Story(Scene(1, "c1"), ""));
  AddStory("D1S2", Story(Scene(1, "d1"), ""));
  AddStory("C1S3", Story("", Scene(1, "end")));  // only a closing story
  struct Case {
    const char* code;
    const char* scene;
  };
  // Without an opening story, C and B stages go to the ordinary board and D stages to the DLC
  // scene. An opening story sends either kind to the story scene first. C1S3 has only a closing
  // story, so it starts on the board.
  const Case cases[] = {{"C1S1", "06.TestSceneKo"}, {"B2S3", "06.TestSceneKo"}, {"D1S1", "08.DLCScene"},
                        {"C1S2", "05.VideoTest"},   {"D1S2", "05.VideoTest"},   {"C1S3", "06.TestSceneKo"}};
  Manager* manager = Manager::Instance();
  for (const auto& c : cases) {
    // Going back to the chapter scene keeps a case from passing on the scene left by the one
    // before; the first two cases expect the same scene.
    world_->SwitchSceneNow("04.SelectChapter");
    // These values all differ from the expected ones, so the checks below show that LoadGame
    // resets each field.
    manager->starCount = 1;
    manager->moveCount = 12;
    manager->nextStage = "X";
    manager->isEndCutScene = true;
    manager->LoadGame(c.code);
    Step();
    EXPECT_EQ(world_->activeSceneName(), c.scene) << c.code;
    EXPECT_EQ(manager->currentStage, c.code);
    EXPECT_EQ(manager->currentStory, c.code);
    EXPECT_EQ(manager->starCount, 3);
    EXPECT_EQ(manager->moveCount, 0);
    EXPECT_EQ(manager->nextStage, "");
    EXPECT_FALSE(manager->isEndCutScene);
  }
}

TEST_F(ManagerTest, MalformedStageCodeIsRefused) {
  Manager* manager = Manager::Instance();
  world_->SwitchSceneNow("04.SelectChapter");
  // The codes are empty, cut off after the letter, cut off before the stage number, wrong in the
  // separator, and shaped like a path. A refused code must change neither the scene nor the stage,
  // which keeps its initial C1S1.
  for (const char* code : {"", "C", "C1S", "C1X1", "../a"}) {
    manager->LoadGame(code);
    Step();
    EXPECT_EQ(world_->activeSceneName(), "04.SelectChapter") << code;
    EXPECT_EQ(manager->currentStage, "C1S1");
  }
  EXPECT_TRUE(Logged("LoadGame: refused malformed stage code \"C1S\""));
}

TEST_F(ManagerTest, MapScoreAndMovesCountIntoStars) {
  Manager* manager = Manager::Instance();
  manager->LoadGame("C1S1");
  manager->mapLoadEvent.Invoke(tisa::game::StarThresholds{5, 3});
  EXPECT_EQ(manager->currentStart3, 5);
  EXPECT_EQ(manager->currentStart2, 3);
  EXPECT_EQ(manager->uiCount, 5);

  int backgroundChanges = 0;
  std::vector<int> starsSeenByEndless;
  manager->changeBackgroundEvent.Add([&] { ++backgroundChanges; });
  manager->endlessMoveCountChangeEvent.Add([&] { starsSeenByEndless.push_back(manager->starCount); });
  std::vector<std::pair<int, int>> seen;  // uiCount, starCount after each move
  for (int move = 0; move < 9; ++move) {
    manager->CalculateCount();
    seen.emplace_back(manager->uiCount, manager->starCount);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 3}, {3, 3}, {2, 3}, {1, 3}, {3, 2}, {2, 2}, {1, 2}, {0, 1}, {-1, 1}}));
  EXPECT_EQ(backgroundChanges, 2);
  // The endless listener hears each move before its star is taken.
  EXPECT_EQ(starsSeenByEndless, (std::vector<int>{3, 3, 3, 3, 3, 2, 2, 2, 1}));
}

TEST_F(ManagerTest, WonStageAdvancesAndSavesProgress) {
  Manager* manager = Manager::Instance();
  int wins = 0;
  manager->winPopupAction.Set([&] { ++wins; });
  // An opening story and no closing one: the win shows on the board.
  AddStory("C3S4", Story(Scene(1, "c3"), ""));
  manager->userData->clearStage = "C3S4";
  manager->LoadGame("C3S4");
  Step();
  EXPECT_EQ(world_->activeSceneName(), "05.VideoTest");
  // Two stars instead of the starting three, so the saved value can be told from the one LoadGame
  // sets.
  manager->starCount = 2;
  manager->ClearGame();
  EXPECT_EQ(manager->nextStage, "C3S5");
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(manager->isEndCutScene);
  UserData disk = OnDisk();
  EXPECT_EQ(disk.clearStage, "C3S5");
  // C3S4 is chapter index 2 and stage index 3.
  EXPECT_EQ(disk.chapterList[2].stageList[3].starCount, 2);
  EXPECT_EQ(disk, *manager->userData);

  // The last story stage: the chapter after is the last one.
  manager->LoadGame("C8S9");
  // Stage 9 is the last of its chapter, so the next stage moves on to stage 1 of chapter 9, and
  // the win also sets isEnd in the save.
  manager->ClearGame();
  EXPECT_EQ(manager->nextStage, "C9S1");
  EXPECT_TRUE(OnDisk().isEnd);

  // Block-slide progress.
  manager->LoadGame("D1S9");
  // Block-slide progress is one running number: at nine stages a chapter, D2S1 is the tenth.
  manager->ClearGame();
  EXPECT_EQ(manager->nextStage, "D2S1");
  EXPECT_EQ(OnDisk().currentDLCStage, 10);
}

TEST_F(ManagerTest, StageZeroOfTheLastChapterEndsWithoutSaving) {
  Manager* manager = Manager::Instance();
  int wins = 0;
  manager->winPopupAction.Set([&] { ++wins; });
  // Read after the manager exists, because creating it writes the first record. The later
  // comparison then covers the win alone.
  std::string before = ReadBytes(SavePath());
  manager->LoadGame("C9S0");
  manager->ClearGame();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(manager->nextStage, "");
  EXPECT_EQ(ReadBytes(SavePath()), before);
}

TEST_F(ManagerTest, ClosingStoryOpensTheStoryScene) {
  // One opening scene and two closing ones, so the two parts can be told apart by their number of
  // lines.
  AddStory("C2S5", Story(Scene(1, "a"), Scene(2, "b_1") + Scene(3, "b_2")));
  Manager* manager = Manager::Instance();
  int wins = 0;
  manager->winPopupAction.Set([&] { ++wins; });
  manager->LoadGame("C2S5");
  Step();
  manager->ClearGame();
  Step();
  // The closing story takes the place of the win popup, so the handler must not have been called.
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(manager->isEndCutScene);
  EXPECT_EQ(world_->activeSceneName(), "05.VideoTest");
  auto cuts = manager->GetCutSceneList();
  // The two closing scenes come back as a single cut with two texts; their images b_1 and b_2
  // share the part before the underscore. The opening part would also give one cut, so it is the
  // text count that proves the closing part was read.
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].textList.size(), 2u);
  // The progress is already on disk while the closing story is still to be shown.
  EXPECT_EQ(OnDisk().clearStage, "C2S6");
}

TEST_F(ManagerTest, BrokenClosingStoryDoesNotLoseTheWin) {
  // The closing scene has a voice but no image, which makes the story unreadable. LoadGame meets
  // the problem first, although the file has no opening part, and ClearGame meets it again.
  AddStory("C2S6", Story("", "<Scene id=\"1\"><voice>v</voice></Scene>"));
  Manager* manager = Manager::Instance();
  int wins = 0;
  manager->winPopupAction.Set([&] { ++wins; });
  manager->userData->clearStage = "C2S6";
  manager->LoadGame("C2S6");
  Step();
  EXPECT_EQ(world_->activeSceneName(), "06.TestSceneKo") << "the stage starts without its story";
  EXPECT_TRUE(Logged("story of C2S6 is unreadable; starting the stage without it"));
  manager->starCount = 3;
  manager->ClearGame();
  Step();
  // With no story to show, the win falls back to the popup on the board, and the stars and the
  // next stage are saved as usual.
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(manager->isEndCutScene);
  EXPECT_EQ(world_->activeSceneName(), "06.TestSceneKo");
  EXPECT_TRUE(Logged("has no image"));
  EXPECT_TRUE(Logged("closing story of C2S6 is unreadable"));
  UserData disk = OnDisk();
  EXPECT_EQ(disk.clearStage, "C2S7");
  EXPECT_EQ(disk.chapterList[1].stageList[5].starCount, 3);
}

TEST_F(ManagerTest, EndlessSceneGoesStraightToTheNextEndlessStage) {
  Manager* manager = Manager::Instance();
  // The win below takes the first entry, C4S4, as the next stage.
  manager->endlessPlayList = {"C4S4", "C1S2"};
  int losses = 0, endlessLosses = 0, moves = 0;
  manager->losePopupAction.Set([&] { ++losses; });
  manager->losePopupAction2.Set([&] { ++endlessLosses; });
  world_->SwitchSceneNow("13.TestScenePa");
  // ClearGame drops this handler before the next endless stage starts. Otherwise the handlers of
  // finished stages would pile up on a manager that outlives them.
  manager->endlessMoveCountChangeEvent.Add([&] { ++moves; });
  std::string before = ReadBytes(SavePath());
  manager->ClearGame();
  EXPECT_EQ(manager->currentStage, "C4S4");
  EXPECT_FALSE(manager->endlessMoveCountChangeEvent.HasHandlers());
  Step();
  EXPECT_EQ(world_->activeSceneName(), "13.TestScenePa");
  EXPECT_EQ(ReadBytes(SavePath()), before);
  // The active scene decides which popup a loss calls: the endless scene uses losePopupAction2 and
  // the ordinary board losePopupAction. One call in each scene must therefore raise each counter
  // once.
  manager->gameOver();
  world_->SwitchSceneNow("06.TestSceneKo");
  manager->gameOver();
  EXPECT_EQ(endlessLosses, 1);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(moves, 0);
}

// Each endless clear goes on with the next entry of the run's list, wrapping to the first;
// the list itself is untouched.
TEST_F(ManagerTest, EndlessClearsWalkThroughTheListInOrder) {
  Manager* manager = Manager::Instance();
  manager->endlessPlayList = {"C4S4", "C1S2", "C7S1"};
  std::vector<std::string> played;
  world_->SwitchSceneNow("13.TestScenePa");
  for (int i = 0; i < 4; ++i) {
    manager->ClearGame();
    played.push_back(manager->currentStage);
    Step();
    EXPECT_EQ(world_->activeSceneName(), "13.TestScenePa");
  }
  EXPECT_EQ(played, (std::vector<std::string>{"C4S4", "C1S2", "C7S1", "C4S4"}));
  EXPECT_EQ(manager->endlessPlayList, (std::vector<std::string>{"C4S4", "C1S2", "C7S1"}));
  EXPECT_EQ(manager->endlessCleared, 4);
  manager->LoadGame("C1S1");
  EXPECT_EQ(manager->endlessCleared, 0);
  EXPECT_EQ(manager->endlessPosition, 1);
}

TEST_F(ManagerTest, HandlersOfAClosedSceneAreNotCalled) {
  Manager* manager = Manager::Instance();
  int changes = 0;
  // The manager outlives scenes, so each handler is tied to a component of the scene. Once that
  // owner is gone the handler must be skipped, or it would run against destroyed objects.
  registry_.Register("06.TestSceneKo", [manager, &changes](engine::World& world) {
    auto* owner = world.CreateObject("BackGround")->AddComponent<engine::Component>();
    manager->changeBackgroundEvent.Add([&changes] { ++changes; }, owner);
    manager->winPopupAction.Set([&changes] { ++changes; }, owner);
  });
  world_->SwitchSceneNow("06.TestSceneKo");
  manager->changeBackgroundEvent.Invoke();
  EXPECT_EQ(changes, 1);
  world_->LoadScene("04.SelectChapter");
  Step();
  manager->changeBackgroundEvent.Invoke();
  // Had either handler survived the scene change, changes would now be above 1.
  manager->EndGame();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(manager->changeBackgroundEvent.HasHandlers());
}

TEST_F(ManagerTest, GalleryReplayFromTheMainMenuIsMarked) {
  AddStory("Gallery_1", Story(Scene(1, "g"), Scene(2, "h") + Scene(3, "i")));
  Manager* manager = Manager::Instance();
  world_->SwitchSceneNow("04.SelectChapter");
  // Asked for from another scene, the same story is returned but not marked as a replay. This
  // comes before the main menu case, while the flag is still unset.
  EXPECT_EQ(manager->GetGallarySubtitle("Gallery_1", "start").size(), 1u);
  EXPECT_FALSE(manager->isGallary);
  world_->SwitchSceneNow("02.MainMenu");
  // The second argument picks the part: "start" gave the one opening scene, "end" gives the two
  // closing ones.
  EXPECT_EQ(manager->GetGallarySubtitle("Gallery_1", "end").size(), 2u);
  EXPECT_TRUE(manager->isGallary);
}

TEST_F(ManagerTest, FirstStartTakesTheSystemLanguage) {
  struct Case {
    const char* locale;
    int stored;
    const char* lang;
    const char* name;
  };
  const Case cases[] = {{"de_DE", 3, "deu", "Deutsch"}, {"pt_BR", 1, "eng", "English"},
                        {"zh", 1, "eng", "English"},    {"zh_TW", 7, "chit", "ChineseT"}};
  for (const auto& c : cases) {
    // Removing the stored choice makes each case a first start. The manager lives on between
    // cases, so SetLanguage has to be called again to repeat the choice.
    engine::PlayerPrefs::DeleteAll();
    locale_ = c.locale;
    Manager* manager = Manager::Instance();
    manager->SetLanguage();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLan2", -1), c.stored) << c.locale;
    EXPECT_EQ(manager->lang, c.lang) << c.locale;
    EXPECT_EQ(engine::Localization::Shared().CurrentLanguage(), c.name) << c.locale;
  }
  // Once stored, the system language no longer matters; a bad value changes nothing.
  locale_ = "ja_JP";
  // The last case stored 7, so the Japanese locale is ignored and the language stays "chit".
  Manager* manager = Manager::Instance();
  manager->SetLanguage();
  EXPECT_EQ(manager->lang, "chit");
  // 42 lies outside the ten languages, so the current one is kept.
  engine::PlayerPrefs::SetInt("currentLan2", 42);
  manager->SetLanguage();
  EXPECT_EQ(manager->lang, "chit");
  // A language given by code applies at once but is not stored: the preference still holds 42.
  manager->SetLanguage("vie");
  EXPECT_EQ(manager->lang, "vie");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLan2", -1), 42);
}

TEST_F(ManagerTest, CommandLineLanguageOverridesForTheRunOnly) {
  engine::PlayerPrefs::SetInt("currentLan2", 0);
  // The run language has to be set before the manager is created, since that is when it is first
  // applied. It wins over the stored Korean without replacing it.
  Manager::SetRunLanguage("fre");
  Manager* manager = Manager::Instance();
  EXPECT_EQ(manager->lang, "fre");
  EXPECT_EQ(engine::Localization::Shared().CurrentLanguage(), "French");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLan2", -1), 0);
  // An unknown code is logged and then passed over, so the stored value 0 decides and gives "kor".
  Manager::SetRunLanguage("xx");
  manager->SetLanguage();
  EXPECT_EQ(manager->lang, "kor");
  EXPECT_TRUE(Logged("unknown language code \"xx\""));
}

TEST_F(ManagerTest, LanguagePickerStepsAndWrapsThroughTenLabels) {
  engine::PlayerPrefs::SetInt("currentLan2", 9);
  Manager* manager = Manager::Instance();
  engine::GameObject* picker = world_->CreateObject("LanguageSet", nullptr, true);
  auto* set = picker->AddComponent<LanguageSet>();
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* label = world_->CreateObject("Lang" + std::to_string(i), picker->transform(), true);
    label->SetActive(false);
    set->list.push_back(label);
  }
  set->plus = world_->CreateObject("Plus", picker->transform(), true)->AddComponent<engine::Button>();
  set->minus = world_->CreateObject("Minus", picker->transform(), true)->AddComponent<engine::Button>();
  Step();
  EXPECT_EQ(set->currentLan, 9);
  EXPECT_TRUE(set->list[9]->activeSelf());

  set->plus->Press();
  EXPECT_EQ(set->currentLan, 0);
  EXPECT_FALSE(set->list[9]->activeSelf());
  EXPECT_TRUE(set->list[0]->activeSelf());
  EXPECT_EQ(manager->lang, "kor");
  EXPECT_EQ(engine::Localization::Shared().CurrentLanguage(), "Korean");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLan2", -1), 0);

  set->minus->Press();
  EXPECT_EQ(set->currentLan, 9);
  EXPECT_EQ(manager->lang, "vie");
  set->minus->Press();
  EXPECT_EQ(set->currentLan, 8);
  EXPECT_EQ(manager->lang, "fre");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLan2", -1), 8);
  int shown = 0;
  for (auto& label : set->list) shown += label->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);

  // A run started in another language (--lang fre, the stored choice Korean) shows the
  // language it speaks.
  engine::PlayerPrefs::SetInt("currentLan2", 0);
  auto* speaking = world_->CreateObject("RunSet", nullptr, true)->AddComponent<LanguageSet>();
  for (int i = 0; i < 10; ++i) speaking->list.push_back(world_->CreateObject("Run" + std::to_string(i), nullptr, true));
  Step();
  EXPECT_EQ(speaking->currentLan, 8);

  // A picker with fewer labels wraps to its own last one instead of a missing label.
  manager->SetLanguage("kor");  // the game speaks the stored language again
  auto* small = world_->CreateObject("SmallSet", nullptr, true)->AddComponent<LanguageSet>();
  for (int i = 0; i < 3; ++i) small->list.push_back(world_->CreateObject("Small" + std::to_string(i), nullptr, true));
  Step();
  small->Minus();
  EXPECT_EQ(small->currentLan, 2);
  EXPECT_EQ(manager->lang, "esp");
  small->Plus();
  EXPECT_EQ(small->currentLan, 0);
}

TEST_F(ManagerTest, SoundSwitchesSetTheMixerAndRememberTheirState) {
  // Music is stored as off, while the voice switch has no stored value, so the first frame has to
  // handle both cases.
  engine::PlayerPrefs::SetString("isBGMOn", "false");
  engine::AudioSystem mixer;
  engine::GameObject* panel = world_->CreateObject("Sound", nullptr, true);
  auto* sound = panel->AddComponent<SoundSetting>();
  sound->lobbyMixer = &mixer;
  sound->BGM = world_->CreateObject("BGM", panel->transform(), true)->AddComponent<engine::Image>();
  sound->Voice = world_->CreateObject("Voice", panel->transform(), true)->AddComponent<engine::Image>();
  sound->onSound = std::make_shared<engine::Sprite>("Image/on", "on.svg", true, engine::Vector2{});
  sound->offSound = std::make_shared<engine::Sprite>("Image/off", "off.svg", true, engine::Vector2{});
  // -10 is neither the level for on (0) nor the one for off (-80), so both results below must have
  // been written by the component.
  mixer.SetFloat("MusicVol", -10);
  mixer.SetFloat("VoiceVol", -10);
  Step();
  float music = 1, voice = 1;
  ASSERT_TRUE(mixer.GetFloat("MusicVol", &music));
  ASSERT_TRUE(mixer.GetFloat("VoiceVol", &voice));
  EXPECT_FLOAT_EQ(music, -80);  // stored off survives a restart
  EXPECT_FLOAT_EQ(voice, 0);    // missing: stored as on
  // The Voice image, the VoiceVol level and the UI toggle all belong to this one key, and its
  // missing value is filled in with "true".
  EXPECT_EQ(engine::PlayerPrefs::GetString("isUIOn"), "true");
  EXPECT_EQ(sound->BGM->sprite, sound->offSound);
  EXPECT_EQ(sound->Voice->sprite, sound->onSound);

  // The two switches start in opposite states, so one press of each tests both directions. Level,
  // stored text and sprite have to change together.
  sound->Btn_ToggleMusicVolume();
  sound->Btn_ToggleUIVolume();
  mixer.GetFloat("MusicVol", &music);
  mixer.GetFloat("VoiceVol", &voice);
  EXPECT_FLOAT_EQ(music, 0);
  EXPECT_FLOAT_EQ(voice, -80);
  EXPECT_EQ(engine::PlayerPrefs::GetString("isBGMOn"), "true");
  EXPECT_EQ(engine::PlayerPrefs::GetString("isUIOn"), "false");
  EXPECT_EQ(sound->BGM->sprite, sound->onSound);
  EXPECT_EQ(sound->Voice->sprite, sound->offSound);
}

}  // namespace
}  // namespace tisa::game
