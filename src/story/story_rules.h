#pragma once
// The story player's small rules as plain functions: where a story leads when it ends or is
// skipped, where the win pop-up's buttons lead, the colour of a line, a line's behaviour
// string, and the unrolling of the text box.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tisa::story {

// What the player knows when a story ends.
struct RouteState {
  bool isEndCutScene = false;   // a stage's closing story
  bool isGallary = false;       // replayed from the gallery
  bool isSelectChapter = false; // a chapter's story replayed from a chapter select
  std::string currentStage;     // the stage being played
  std::string currentStory;     // the story being shown (a stage code or "C1AS", "B2AS", ...)
};

struct Route {
  bool winPopup = false;  // show the win pop-up and stay
  std::string scene;      // otherwise the scene to open
  friend bool operator==(const Route&, const Route&) = default;
};

// The chapter select a chapter's story was replayed from: the bonus select for a bonus
// story, the block-slide select for a block-slide story, the story select otherwise.
std::string_view ReplaySelect(std::string_view currentStory);

// A click after the story's end: a closing story shows the win pop-up; else the gallery's
// main menu, the select the replay came from, or the stage's board.
Route RouteAtEnd(const RouteState& state);
// Skip: the gallery and the chapter select first, then the closing story's win pop-up, then
// the stage's board.
Route RouteAtSkip(const RouteState& state);

// The win pop-up's next button: the scene to open, or a stage to start with LoadGame.
struct NextStage {
  std::string scene;  // open this scene (empty: start `stage`)
  std::string stage;  // start this stage
  bool nothing = false;  // the stage's kind has no next stage
  friend bool operator==(const NextStage&, const NextStage&) = default;
};
NextStage RouteNextStage(std::string_view currentStage, std::string_view nextStage);
// The win pop-up's menu button: back to the chapter list of the stage's kind.
std::string_view RouteMenu(std::string_view currentStage);

struct TextColour {
  float r = 1, g = 1, b = 1;
  friend bool operator==(const TextColour&, const TextColour&) = default;
};
// The text colour of a line's colour name; nothing for a name outside the seven (the text
// keeps its colour).
std::optional<TextColour> ColourOf(std::string_view name);

// A line's behaviour "tagA,tagB/triggerA,triggerB": an animation trigger for each of two
// tagged objects ("null": no object).
struct Behaviour {
  std::array<std::string, 2> tags;
  std::array<std::string, 2> triggers;
};
// Nothing (and the reason in `error`) when the string does not hold two entries on each side
// of one "/".
std::optional<Behaviour> ParseBehaviour(std::string_view text, std::string* error = nullptr);

// The unrolling of the text box: from `from`, +0.03 a step, clamped to 1; the fractions of
// each step (34 steps from 0).
inline constexpr float kRevealStep = 0.03f;
inline constexpr float kRevealWait = 0.01f;
// The next fraction and whether the reveal goes on after it.
struct RevealStep {
  float value;  // the running value (unclamped)
  float fill;   // the fraction shown
};
RevealStep NextReveal(float value);
int RevealStepsFrom(float from);

}  // namespace tisa::story
