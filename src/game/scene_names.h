#pragma once
// The one table of scene names. Every scene the game opens is named here; the program
// registers its builders under these names and the registry refuses any other, so a
// misspelt name is found when the game starts, not when a player reaches the button.

#include <array>
#include <string_view>

namespace tisa::game::scene {

inline constexpr std::string_view Title = "01.Title";
inline constexpr std::string_view MainMenu = "02.MainMenu";
inline constexpr std::string_view LoadingScene = "03.LoadingScene";
inline constexpr std::string_view SelectChapter = "04.SelectChapter";
inline constexpr std::string_view VideoTest = "05.VideoTest";           // the story player
inline constexpr std::string_view TestSceneKo = "06.TestSceneKo";       // the room-sliding board
inline constexpr std::string_view DLCLoadingScene1 = "07.DLCLoadingScene1";
inline constexpr std::string_view DLCScene = "08.DLCScene";             // the block-slide board
inline constexpr std::string_view DLCSelectChapter = "09.DLCSelectChapter";
inline constexpr std::string_view SelectBonus = "10.SelectBonus";
inline constexpr std::string_view LoadingSceneBonus = "11.LoadingSceneBonus";
inline constexpr std::string_view LoadingAsync = "12.LoadingAsync";
inline constexpr std::string_view TestScenePa = "13.TestScenePa";       // the endless board
// The manager reloads the endless board under this second name; the registry treats both
// as the same scene.
inline constexpr std::string_view TestScenePaAlias = "TestScenePa";

inline constexpr std::array<std::string_view, 13> kAll = {
    Title,          MainMenu,  LoadingScene, SelectChapter,     VideoTest,    TestSceneKo, DLCLoadingScene1,
    DLCScene,       DLCSelectChapter, SelectBonus, LoadingSceneBonus, LoadingAsync, TestScenePa};

}  // namespace tisa::game::scene
