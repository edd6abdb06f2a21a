#pragma once
// Where a story stands: which cut scene and which line come next. One click shows one line;
// moving on to a new cut scene turns a page; after the last line one click empties the box
// and the following click ends the story.

#include <cstddef>
#include <optional>
#include <vector>

namespace tisa::story {

class StoryCursor {
 public:
  // The number of lines of each cut scene, in order.
  explicit StoryCursor(std::vector<size_t> linesPerScene = {}) : lines_(std::move(linesPerScene)) {}

  enum class Outcome {
    Ignored,  // the box is still revealing: nothing happens
    Ended,    // the story was already over: the player leaves (or shows the win pop-up)
    Line,     // a line is shown
    Emptied,  // past the last line: the box is emptied and nothing more is shown
  };
  struct Click {
    Outcome outcome = Outcome::Ignored;
    // The cut scene whose pictures are on show after the click (none when nothing changed).
    std::optional<size_t> pictures;
    size_t scene = 0;      // with Line: the cut scene and line shown
    size_t line = 0;
    int pageTurns = 0;     // page-turn sounds this click plays
  };

  // One click on the story; `revealing` is true while the box has not fully unrolled.
  Click OnClick(bool revealing);

  bool done() const { return mainImageCount == lines_.size(); }
  size_t sceneCount() const { return lines_.size(); }

  size_t mainImageCount = 0;  // the current cut scene; the number of cut scenes when done
  size_t subTitleCount = 0;   // the next line inside it

 private:
  std::vector<size_t> lines_;
};

}  // namespace tisa::story
