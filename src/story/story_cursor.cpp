#include "story/story_cursor.h"

namespace tisa::story {

StoryCursor::Click StoryCursor::OnClick(bool revealing) {
  Click click;
  if (done()) {
    click.outcome = Outcome::Ended;
    return click;
  }
  if (revealing) return click;
  for (size_t k = mainImageCount;; ++k) {
    if (k == lines_.size()) {
      click.outcome = Outcome::Emptied;
      return click;
    }
    click.pictures = k;
    if (subTitleCount == lines_[k]) {
      subTitleCount = 0;
      ++mainImageCount;
      if (mainImageCount != lines_.size()) ++click.pageTurns;
      continue;
    }
    click.outcome = Outcome::Line;
    click.scene = k;
    click.line = subTitleCount;
    ++subTitleCount;
    return click;
  }
}

}  // namespace tisa::story
