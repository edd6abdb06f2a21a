#pragma once
// Shows a video's subtitles in the player's language in step with the video: the subtitle
// file "Movie/<movie>_<lang>" is read into blocks, and every frame the block due at the
// video's own play position is shown (so a subtitle appears when its time stamp says and
// waits while the video stalls). Labels fade with sine eases; the panel behind them hides
// after 100 blank frames.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/video_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/srt_parser.h"

namespace tisa::story {

class SubtitleDisplayer : public engine::Component {
 public:
  std::optional<std::string> Subtitle;  // the subtitle file being shown
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Text> Text2;
  engine::Ref<engine::Image> subtitleBG;
  std::string lang;
  float FadeTime = 0.5f;
  // Its play position is the subtitle clock; without one, the game clock from Begin.
  engine::Ref<engine::VideoPlayer> video;

  // Starts showing the subtitles of `movieType` ("prologue", "epilogue").
  void DumDum(std::string movieType);
  // Clears both labels, hides the panel and stops.
  void initSubtitle();

  // The block last put on the label (for tests and the benchmark).
  const SubtitleBlock& shown() const { return shown_; }
  bool running() const { return running_; }

 private:
  engine::Routine Begin(std::string movieType);
  engine::Routine Fade(engine::Ref<engine::Text> label, float toAlpha, float delay = 0);
  engine::RoutineHandle StartFade(engine::Ref<engine::Text> label, float toAlpha, float delay = 0);
  double Clock() const;
  void ShowPanel(bool shown);

  double startTime_ = 0;
  SubtitleBlock shown_;
  bool running_ = false;
};

// The text of a block as the label shows it: "\r\n" as line breaks, the block's closing
// empty line dropped.
std::string DisplayText(std::string_view blockText);
// True when the text has nothing but blanks.
bool IsBlankText(std::string_view text);

}  // namespace tisa::story
