#include "game/manager.h"

#include "game/scene_names.h"

#include <SDL.h>

#include <charconv>

#include "engine/platform/data_folder.h"
#include "engine/core/game_object.h"
#include "engine/ui/localization.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_registry.h"
#include "engine/platform/settings_store.h"
#include "game/clear_outcome.h"
#include "game/game_log.h"
#include "game/settings_keys.h"
#include "game/stage_code.h"
#include "game/stage_counters.h"
#include "game/stage_result.h"

namespace tisa::game {
namespace {

// A function-local static is constructed on first use, so the order of static initialisation does
// not matter.
engine::Ref<Manager>& InstanceRef() {
  static engine::Ref<Manager> instance;
  return instance;
}

std::string& RunLanguage() {
  static std::string code;
  return code;
}

// The first of the system's preferred locales, as "language_COUNTRY".
std::string SdlPreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string tag;
  // SDL ends the list with an entry whose language is null, so an empty list gives an empty tag.
  // The country may be null as well, which gives "de" instead of "de_DE".
  if (locales && locales[0].language) {
    tag = locales[0].language;
    if (locales[0].country) {
      tag += '_';
      tag += locales[0].country;
    }
  }
  // The caller owns the list; the tag holds its own copy of the text by now.
  SDL_free(locales);
  return tag;
}

std::function<std::string()>& LocaleSource() {
  static std::function<std::string()> source = SdlPreferredLocale;
  return source;
}

std::optional<std::string> LoadText(std::string_view path) { return engine::LoadTextResource(path); }


// Looks up both texts first, so a value outside the ten, such as the -1 default in SetLanguage(),
// changes nothing.
void ApplyLanguageValue(Manager& manager, int value) {
  auto code = LangCode(value);
  auto name = LangName(value);
  if (!code || !name) return;
  manager.lang = std::string(*code);
  engine::Localization::Shared().SetLanguage(*name);
}

}  // namespace

Manager::Manager() = default;

Manager* Manager::Existing() { return InstanceRef().get(); }

// Registers the new component only if Awake has not already done so inside AddComponent. When
// Awake comes later, it finds itself in the reference, does not take itself for a duplicate, and
// still loads progress and language.
Manager* Manager::Instance() {
  if (Manager* existing = Existing()) return existing;
  engine::GameObject* object = engine::World::Current().CreateObject("Manager");
  Manager* manager = object->AddComponent<Manager>();
  // While the world holds back lifecycle calls, the accessor still answers with this one.
  if (!Existing()) {
    InstanceRef() = engine::Ref<Manager>(manager);
    manager->isInstance_ = true;
  }
  return manager;
}

void Manager::SetRunLanguage(std::string code) { RunLanguage() = std::move(code); }

void Manager::SetSystemLocaleSource(std::function<std::string()> source) {
  // An empty function brings back the SDL source.
  LocaleSource() = source ? std::move(source) : SdlPreferredLocale;
}

void Manager::Awake() {
  Manager* existing = Existing();
  if (existing && existing != this) {
    // A scene that carries its own manager opened again: the first one stays.
    engine::World::Current().Destroy(gameObject());
    return;
  }
  InstanceRef() = engine::Ref<Manager>(this);
  isInstance_ = true;
  engine::World::Current().DontDestroyOnLoad(gameObject());
  if (!HasLogSink()) SetLogSink([](std::string_view line) { engine::Log(line); });
  LoadData();
  // The localisation takes only the game's ten languages.
  engine::Localization::Shared().SetKnownLanguages({kLangNames.begin(), kLangNames.end()});
  SetLanguage();
}

void Manager::OnDestroy() {
  // A duplicate turned away in Awake has isInstance_ false, so its destruction leaves the
  // reference to the first manager alone.
  if (isInstance_ && Existing() == this) InstanceRef() = engine::Ref<Manager>();
}

std::string Manager::activeScene() const { return engine::World::Current().activeSceneName(); }

bool Manager::IsEndlessScene() const {
  const std::string& open = engine::World::Current().activeSceneName();
  if (open == scene::TestScenePaAlias) return true;
  const engine::SceneRegistry* registry = engine::World::Current().sceneRegistry();
  return registry && open == registry->CanonicalName(scene::TestScenePaAlias);
}

StoryFields Manager::Story() { return {startSceneList, endSceneList, cutSceneDict, langCd}; }

// ---------------------------------------------------------------- stages

void Manager::InitData() {
  StageCounters counters{currentStart3, currentStart2, uiCount, starCount, moveCount};
  ResetForStageStart(counters);
  // Only these two counters are copied back. The score values and uiCount stay as they are until
  // ReadScore takes them from a map.
  starCount = counters.starCount;
  moveCount = counters.moveCount;
  isEndCutScene = false;
  startSceneList.reset();
  endSceneList.reset();
  cutSceneDict.reset();
  nextStage.clear();
}

void Manager::LoadGame(std::string_view fname) {
  auto code = ParseStageCodeOrLog(fname, "LoadGame");
  if (!code) return;
  LoadGame(*code);
}

void Manager::LoadGame(const StageCode& stage) {
  // The code is formatted afresh: the caller's text may be one of this manager's own fields
  // (currentStage, nextStage), which InitData clears.
  const StageCode code = stage;
  const std::string name = FormatStageCode(code);
  InitData();
  endlessCleared = 0;
  currentStory = name;
  currentStage = name;
  if (code.kind != 'D' && !scoreReaderSubscribed_) {
    mapLoadEvent.Add([this](const StarThresholds& thresholds) { ReadScore(thresholds); }, this);
    scoreReaderSubscribed_ = true;
  }
  if (!LoadStartSubTitle(name)) {
    // A broken story file must not lock the player out of the stage: play it without one.
    GameLog("LoadGame: story of " + currentStage + " is unreadable; starting the stage without it");
    cutSceneDict.reset();
  }
  bool hasStory = cutSceneDict && !cutSceneDict->empty();
  const std::string_view board = code.kind == 'D' ? scene::DLCScene : scene::TestSceneKo;
  engine::World::Current().LoadScene(hasStory ? scene::VideoTest : board);
}

void Manager::ReadScore(const StarThresholds& thresholds) {
  StageCounters counters{currentStart3, currentStart2, uiCount, starCount, moveCount};
  ApplyScore(counters, thresholds.start2, thresholds.start3);
  currentStart2 = counters.currentStart2;
  currentStart3 = counters.currentStart3;
  uiCount = counters.uiCount;
}

void Manager::CalculateCount() {
  StageCounters counters{currentStart3, currentStart2, uiCount, starCount, moveCount};
  AdvanceMove(counters);
  moveCount = counters.moveCount;
  uiCount = counters.uiCount;
  // The endless mode hears of the move before any star is lost.
  endlessMoveCountChangeEvent.Invoke();
  // Filled again from the fields because a handler of the event may have changed them.
  counters = StageCounters{currentStart3, currentStart2, uiCount, starCount, moveCount};
  bool lost = ApplyStarThresholds(counters);
  uiCount = counters.uiCount;
  starCount = counters.starCount;
  // Invoked after the fields are written back, so handlers see the reduced starCount.
  if (lost) changeBackgroundEvent.Invoke();
}

// ---------------------------------------------------------------- results

void Manager::ClearGame() {
  // Drops the opening story, since EndGame decides between video and pop-up by what this
  // dictionary holds.
  cutSceneDict.reset();
  if (IsEndlessScene()) {
    EndlessClear();
    return;
  }
  if (!LoadEndSubTitle(currentStage)) {
    // The win is never lost to a broken story: the stage is treated as having none.
    GameLog("ClearGame: closing story of " + currentStage + " is unreadable; showing the win without it");
    cutSceneDict.reset();
  }
  auto code = ParseStageCodeOrLog(currentStage, "ClearGame");
  if (code) {
    ClearOutcome outcome = ComputeClearOutcome(*code);
    if (outcome.step == ClearStep::EndWithoutSave) {
      EndGame();
      return;
    }
    if (outcome.step == ClearStep::Advance) {
      nextStage = outcome.next;
      // The outcome goes into userData before SaveData below writes the record.
      if (userData) ApplyClearOutcome(*userData, outcome);
    }
  }
  EndGame();
  // SaveData reads currentStage and starCount after the win handlers have run, so a handler that
  // changes either one changes what is recorded.
  SaveData();
}

void Manager::EndGame() {
  if (!cutSceneDict || cutSceneDict->empty()) {
    winPopupAction.Invoke();
    return;
  }
  isEndCutScene = true;
  engine::World::Current().LoadScene(scene::VideoTest);
}

void Manager::gameOver() {
  if (IsEndlessScene()) {
    losePopupAction2.Invoke();
  } else {
    losePopupAction.Invoke();
  }
}

void Manager::EndlessClear() {
  if (endlessPlayList.empty()) {
    GameLog("EndlessClear: the endless play list is empty");
    return;
  }
  // Each clear goes on with the next entry of the run's list (after the last, the first
  // again), so the stages follow one another instead of repeating the first entry.
  const int n = int(endlessPlayList.size());
  if (endlessPosition < 0 || endlessPosition >= n) endlessPosition = 0;
  currentStage = endlessPlayList[size_t(endlessPosition)];
  endlessPosition = (endlessPosition + 1) % n;
  ++endlessCleared;
  endlessMoveCountChangeEvent.Clear();
  engine::World::Current().LoadScene(scene::TestScenePaAlias);
}

int Manager::GetAllStarCount() const { return userData ? tisa::game::GetAllStarCount(*userData) : 0; }

// ---------------------------------------------------------------- saved progress

SaveFile& Manager::File() {
  const std::filesystem::path& folder = engine::DataFolder();
  if (!saveFile_ || saveFile_->Path() != folder / SaveFile::kFileName) {
    saveFile_ = std::make_unique<SaveFile>(folder);
  }
  return *saveFile_;
}

// Reads the disk on each call and puts a new object in userData. GetUserData goes through here
// too, so a pointer obtained earlier keeps showing the older record.
std::shared_ptr<UserData> Manager::LoadData() {
  SaveFile::LoadResult result = File().Load();
  if (result.status == SaveFile::Status::Loaded) {
    auto data = std::make_shared<UserData>(std::move(*result.data));
    if (data->PadToFullShape()) {
      GameLog("saved progress lacked chapters or stages; the missing ones start at no stars");
    }
    userData = std::move(data);
    engine::Log("Load File Success  tavrel.data");
    return userData;
  }
  // No file, or a damaged one that has been kept aside: a first run.
  userData = std::make_shared<UserData>(UserData::NewRecord());
  SaveData();
  return userData;
}

void Manager::SaveData() {
  if (!userData) return;
  // Nothing is written unless RecordStageResult accepts the stage and its stars.
  if (!RecordStageResult(*userData, currentStage, starCount)) return;
  File().Save(*userData);
}

// ---------------------------------------------------------------- language

void Manager::SetLanguage() {
  // The locale is consulted only while no language is stored. Its result is stored at once, so a
  // later change of the system's locale has no effect.
  if (!engine::PlayerPrefs::HasKey(settings::kCurrentLanguage)) {
    engine::PlayerPrefs::SetInt(settings::kCurrentLanguage, LangForLocale(LocaleSource()()));
  }
  ApplyLanguageValue(*this, engine::PlayerPrefs::GetInt(settings::kCurrentLanguage, -1));
  const std::string& run = RunLanguage();
  if (!run.empty()) {
    // With 3 stored and "eng" given for the run, lang goes to "deu" and then to "eng", while the
    // stored 3 stays.
    if (auto value = LangFromCode(run)) {
      ApplyLanguageValue(*this, *value);
    } else {
      GameLog("unknown language code \"" + run + "\" on the command line");
    }
  }
}

// Changes the story language alone; the localisation component and the stored setting keep theirs.
void Manager::SetLanguage(std::string_view code) { lang = std::string(code); }

// ---------------------------------------------------------------- stories

bool Manager::LoadSubtitleXml(std::string_view name) {
  std::string error;
  // The language is passed at load time, so a story that is already loaded needs loading again
  // after a change.
  if (tisa::game::LoadSubtitleXml(name, LoadText, lang, Story(), &error)) return true;
  engine::LogError("story " + std::string(name) + ": " + error);
  return false;
}

std::optional<StoryScene> Manager::parseSceneToXml(const pugi::xml_node& node) {
  std::string error;
  auto scene = ParseSceneToXml(node, &error);
  if (!scene) engine::LogError(error);
  return scene;
}

bool Manager::LoadStartSubTitle(std::string_view name) {
  std::string error;
  if (LoadStorySubTitle(StoryPart::Start, name, LoadText, lang, Story(), &error)) return true;
  engine::LogError("story " + std::string(name) + ": " + error);
  return false;
}

bool Manager::LoadEndSubTitle(std::string_view name) {
  std::string error;
  if (LoadStorySubTitle(StoryPart::End, name, LoadText, lang, Story(), &error)) return true;
  engine::LogError("story " + std::string(name) + ": " + error);
  return false;
}

std::vector<CutScene> Manager::GetCutSceneList() const { return tisa::game::GetCutSceneList(cutSceneDict); }

std::vector<CutScene> Manager::GetGallarySubtitle(std::string_view name, std::string_view type) {
  if (activeScene() == scene::MainMenu) isGallary = true;
  if (type == "start") LoadStartSubTitle(name);
  if (type == "end") LoadEndSubTitle(name);
  return GetCutSceneList();
}

}  // namespace tisa::game
