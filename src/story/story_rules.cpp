#include "story/story_rules.h"

#include <algorithm>
#include <vector>

#include "game/scene_names.h"
#include "game/stage_code.h"

namespace tisa::story {
namespace sc = game::scene;
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

char Kind(std::string_view code) { return code.empty() ? '\0' : code.front(); }

std::string_view Board(std::string_view currentStage) { return Kind(currentStage) == 'D' ? sc::DLCScene : sc::TestSceneKo; }

}  // namespace

std::string_view ReplaySelect(std::string_view currentStory) {
  switch (Kind(currentStory)) {
    case 'B': return sc::SelectBonus;
    case 'D': return sc::DLCSelectChapter;
    default: return sc::SelectChapter;
  }
}

Route RouteAtEnd(const RouteState& s) {
  if (s.isEndCutScene) return {true, {}};
  if (s.isGallary) return {false, std::string(sc::MainMenu)};
  if (s.isSelectChapter) return {false, std::string(ReplaySelect(s.currentStory))};
  return {false, std::string(Board(s.currentStage))};
}

Route RouteAtSkip(const RouteState& s) {
  if (s.isGallary) return {false, std::string(sc::MainMenu)};
  if (s.isSelectChapter) return {false, std::string(ReplaySelect(s.currentStory))};
  if (s.isEndCutScene) return {true, {}};
  return {false, std::string(Board(s.currentStage))};
}

NextStage RouteNextStage(std::string_view currentStage, std::string_view nextStage) {
  auto code = game::ParseStageCode(currentStage);
  if (!code) return {{}, {}, true};
  std::string_view target;
  switch (code->kind) {
    case 'C':
      if (code->stage == 0) return {std::string(sc::TestScenePa), {}, false};
      target = sc::SelectChapter;
      break;
    case 'D': target = sc::DLCSelectChapter; break;
    case 'B': target = sc::SelectBonus; break;
    default: return {{}, {}, true};
  }
  // After a chapter's last stage, or when no next stage was computed, back to its list.
  if (code->stage == 9 || !game::ParseStageCode(nextStage)) return {std::string(target), {}, false};
  return {{}, std::string(nextStage), false};
}

std::string_view RouteMenu(std::string_view currentStage) {
  switch (Kind(currentStage)) {
    case 'D': return sc::DLCSelectChapter;
    case 'B': return sc::SelectBonus;
    default: return sc::SelectChapter;
  }
}

std::optional<TextColour> ColourOf(std::string_view name) {
  if (name == "White" || name == "Black") return TextColour{1, 1, 1};
  if (name == "Yellow") return TextColour{1, 0.92f, 0.016f};
  // A plain red does not read on the dark text box: a lighter vermilion.
  if (name == "Red") return TextColour{1, 0.42f, 0.36f};
  if (name == "Cyan" || name == "Blue") return TextColour{0, 1, 1};
  if (name == "Green") return TextColour{0, 1, 0};
  return std::nullopt;
}

std::optional<Behaviour> ParseBehaviour(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<Behaviour> {
    if (error) *error = "behaviour \"" + std::string(text) + "\" " + why;
    return std::nullopt;
  };
  std::vector<std::string_view> sides = Split(text, '/');
  if (sides.size() != 2) return fail("needs one \"/\" between tags and triggers");
  std::vector<std::string_view> tags = Split(sides[0], ',');
  std::vector<std::string_view> triggers = Split(sides[1], ',');
  if (tags.size() != 2 || triggers.size() != 2) return fail("needs two entries on each side");
  Behaviour b;
  for (size_t i = 0; i < 2; ++i) {
    b.tags[i] = std::string(tags[i]);
    b.triggers[i] = std::string(triggers[i]);
  }
  return b;
}

RevealStep NextReveal(float value) {
  value += kRevealStep;
  return {value, std::clamp(value, 0.0f, 1.0f)};
}

int RevealStepsFrom(float from) {
  int steps = 0;
  for (float value = from; value <= 1; ++steps) value = NextReveal(value).value;
  return steps;
}

}  // namespace tisa::story
