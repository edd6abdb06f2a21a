#pragma once
// Story script files ("Subtitle/" + stage code or story name): a "Game" document with an
// opening story in "Start" and a closing story in "End", each a list of "Scene" elements.
// These functions do the manager's story loading over its fields, so the rules are the
// same in the game, the tools and the tests.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cut_scene_dict.h"
#include "game/story_scene.h"

namespace pugi {
class xml_node;
}

namespace tisa::game {

using SceneList = std::optional<std::vector<StoryScene>>;

// Loads a text resource by path ("Subtitle/C1S1"); nothing when there is none.
using TextLoader = std::function<std::optional<std::string>(std::string_view path)>;

// The manager's story fields the loading reads and replaces.
struct StoryFields {
  SceneList& startSceneList;
  SceneList& endSceneList;
  std::optional<CutSceneDict>& cutSceneDict;
  int& langCd;
};

inline constexpr std::string_view kNotSceneMessage =
    "parameter xml haven't name \"scene\" try parse and correct your code";
inline constexpr std::string_view kMissingSubtitleMessage = "can not read subtitle.";

// One "Scene" element, or nothing with the reason in `error`.
std::optional<StoryScene> ParseSceneToXml(const pugi::xml_node& node, std::string* error);

// Reads "Subtitle/" + name and rebuilds both scene lists and langCd from `lang`. A missing
// file (or a name with anything but letters, digits and "_") is logged and leaves the lists
// as they were; returns true. A malformed file returns false with the reason: lists already
// rebuilt stay rebuilt, as the load stops where the fault is.
bool LoadSubtitleXml(std::string_view name, const TextLoader& load, std::string_view lang,
                     StoryFields fields, std::string* error);

// Groups scenes by picture key (the image name before its first "_") into cut scenes,
// in order of each key's first scene; lines take the language at `langCd`.
CutSceneDict BuildCutSceneDict(const SceneList& scenes, int langCd);

enum class StoryPart { Start, End };

// LoadStartSubTitle / LoadEndSubTitle: LoadSubtitleXml, then cutSceneDict from the chosen
// list (empty when that list is absent). On a malformed file returns false and leaves
// cutSceneDict as it was.
bool LoadStorySubTitle(StoryPart part, std::string_view name, const TextLoader& load,
                       std::string_view lang, StoryFields fields, std::string* error);

// The cut scenes of `dict` in dictionary order (none when it is absent).
std::vector<CutScene> GetCutSceneList(const std::optional<CutSceneDict>& dict);

}  // namespace tisa::game
