#pragma once
// The one game-wide manager of a run: which stage is played and which comes next, the move
// and star counters, the saved progress, the language, the stories loaded for the stage,
// the endless play list, and the actions the pop-ups install. It survives scene changes and
// is reached through Manager::Instance().

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/cut_scene_dict.h"
#include "game/game_event.h"
#include "game/language.h"
#include "game/save_file.h"
#include "game/stage_code.h"
#include "game/stage_map.h"
#include "game/story_file.h"
#include "game/story_scene.h"
#include "game/user_data.h"

namespace tisa::game {

class Manager : public engine::Component {
 public:
  using StoryScene = tisa::game::StoryScene;
  using Lang = tisa::game::Lang;
  // The board hands the thresholds of the map it has read (through the puzzle's reader).
  using MapLoadEvent = GameEvent<const StarThresholds&>;

  // --- fields, in declaration order ---
  SceneList startSceneList;
  SceneList endSceneList;
  std::optional<CutSceneDict> cutSceneDict;
  std::vector<std::string> endlessPlayList;
  // Where the endless run goes on in the list after the next clear (wraps round); kept for
  // the run, like the list.
  int endlessPosition = 0;
  // Endless stages cleared since the mode was last entered (reset by LoadGame, which every
  // ordinary stage goes through, and when the mode is entered from a board).
  int endlessCleared = 0;
  std::string lang = "kor";
  int langCd = 0;
  std::shared_ptr<UserData> userData;
  std::string currentStage = "C1S1";
  std::string nextStage;
  int currentStart3 = 0;
  int currentStart2 = 0;
  int uiCount = 0;
  int starCount = 0;
  int moveCount = 0;
  GameAction winPopupAction;
  GameAction losePopupAction;
  GameAction losePopupAction2;
  bool isGallary = false;
  bool isSelectChapter = false;
  int SelectStroy = 0;
  std::string currentStory;
  MapLoadEvent mapLoadEvent;
  bool isEndCutScene = false;
  GameAction endlessMoveCountChangeEvent;
  GameAction changeBackgroundEvent;
  int testInput = 3;
  bool mode = true;

  static constexpr int MaxChapter = 9;
  static constexpr int MaxStage = 9;
  static constexpr int MaxBonusChapter = 3;
  static constexpr int MaxDlcChapter = 4;

  // The single instance; creates an object "Manager" carrying one when there is none.
  static Manager* Instance();
  // The instance if one exists, without creating it.
  static Manager* Existing();

  // The run's language from the command line (--lang CODE): applied by every
  // SetLanguage() after the stored setting, never stored. Empty: none.
  static void SetRunLanguage(std::string code);
  // Where the system's preferred locale comes from ("de_DE"); tests replace it.
  static void SetSystemLocaleSource(std::function<std::string()> source);

  Manager();

  void Awake() override;
  void OnDestroy() override;

  // The name of the scene now open.
  std::string activeScene() const;

  // --- stages (starting, counting) ---
  void LoadGame(std::string_view fname);
  void LoadGame(const StageCode& code);
  void CalculateCount();
  std::string GetCurrentStage() const { return currentStage; }

  // --- stage results ---
  void ClearGame();
  void EndGame();
  void gameOver();
  void EndlessClear();
  int GetAllStarCount() const;

  // --- saved progress ---
  std::shared_ptr<UserData> LoadData();
  void SaveData();
  std::shared_ptr<UserData> GetUserData() { return LoadData(); }

  // --- language ---
  void SetLanguage();
  void SetLanguage(std::string_view code);

  // --- stories ---
  // Each returns false when the story file is malformed (the reason is logged).
  bool LoadSubtitleXml(std::string_view name);
  std::optional<StoryScene> parseSceneToXml(const pugi::xml_node& node);
  bool LoadStartSubTitle(std::string_view name);
  bool LoadEndSubTitle(std::string_view name);
  std::vector<CutScene> GetCutSceneList() const;
  std::vector<CutScene> GetGallarySubtitle(std::string_view name, std::string_view type);

  void EnterCredit() {}
  void EnterEgg() {}

  // The board builder hands the map's thresholds here through mapLoadEvent.
  void ReadScore(const StarThresholds& thresholds);

 private:
  bool IsEndlessScene() const;
  void InitData();
  StoryFields Story();
  SaveFile& File();

  bool isInstance_ = false;
  bool scoreReaderSubscribed_ = false;
  std::unique_ptr<SaveFile> saveFile_;
};

}  // namespace tisa::game
