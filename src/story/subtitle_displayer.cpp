#include "story/subtitle_displayer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"
#include "game/manager.h"

namespace tisa::story {

std::string DisplayText(std::string_view blockText) {
  std::string out;
  for (size_t i = 0; i < blockText.size(); ++i) {
    if (blockText[i] == '\r') {
      out += '\n';
      if (i + 1 < blockText.size() && blockText[i + 1] == '\n') ++i;
    } else {
      out += blockText[i];
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

bool IsBlankText(std::string_view text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}

void SubtitleDisplayer::DumDum(std::string movieType) {
  StopAllCoroutines();
  StartCoroutine(Begin(std::move(movieType)));
}

void SubtitleDisplayer::initSubtitle() {
  for (engine::Text* label : {Text.get(), Text2.get()})
    if (label) label->SetText("");
  ShowPanel(false);
  StopAllCoroutines();
  running_ = false;
}

void SubtitleDisplayer::ShowPanel(bool shown) {
  if (engine::Image* bg = subtitleBG.get()) {
    if (shown) {
      engine::Color c = bg->color;
      c.a = 0.6f;
      bg->color = c;
    }
    bg->gameObject()->SetActive(shown);
  }
}

double SubtitleDisplayer::Clock() const {
  if (engine::VideoPlayer* player = video.get()) return player->time();
  return engine::Time::time() - startTime_;
}

engine::Routine SubtitleDisplayer::Fade(engine::Ref<engine::Text> label, float toAlpha, float delay) {
  engine::Text* text = label.get();
  if (!text) co_return;
  engine::World& world = engine::World::Current();
  // A new fade of a label replaces the one running on it.
  world.tweens().KillTarget(text->gameObject());
  engine::Color from = text->color;
  engine::Color to = from;
  to.a = toAlpha;
  engine::TweenHandle tween = world.tweens().ToColor(
      text->gameObject(), from, to, FadeTime, toAlpha > 0 ? engine::Ease::InSine : engine::Ease::OutSine,
      [label](engine::Color c) {
        if (engine::Text* t = label.get()) t->color = c;
      });
  if (delay > 0) world.tweens().SetDelay(tween, delay);
  co_await engine::WaitTween(tween.id);
}

engine::RoutineHandle SubtitleDisplayer::StartFade(engine::Ref<engine::Text> label, float toAlpha, float delay) {
  return StartCoroutine(Fade(label, toAlpha, delay));
}

// The subtitles follow the video's play position, and the routine looks at it every frame:
// the fades run beside it (the fade-in waits a third of the fade time as a delay of its own),
// so a block shows in the frame its time stamp comes and the next block is never late.
engine::Routine SubtitleDisplayer::Begin(std::string movieType) {
  running_ = true;
  shown_ = SubtitleBlock{};
  for (engine::Text* label : {Text.get(), Text2.get()})
    if (label) {
      label->SetText("");
      label->gameObject()->SetActive(true);
    }
  StartFade(Text, 0);
  StartFade(Text2, 0);

  lang = game::Manager::Instance()->lang;
  std::optional<std::string> file = engine::LoadTextResource("Movie/" + movieType + "_" + lang);
  Subtitle = file;
  SRTParser parser(file ? std::optional<std::string_view>(*file) : std::nullopt);
  startTime_ = engine::Time::time();
  int blankFrames = 0;
  bool first = true;

  for (;;) {
    const SubtitleBlock* block = parser.GetForTime(Clock());
    if (!block) break;
    engine::Text* text = Text.get();
    engine::Image* bg = subtitleBG.get();
    if (text && IsBlankText(text->text()) && bg && bg->gameObject()->activeSelf()) {
      if (++blankFrames > 100) ShowPanel(false);
    }
    if (!first && *block == shown_) {
      co_await engine::NextFrame();
      continue;
    }
    first = false;
    shown_ = *block;
    if (!IsBlankText(block->Text)) {
      ShowPanel(true);
      blankFrames = 0;
    }
    if (text) text->SetText(DisplayText(block->Text));
    StartFade(Text2, 0);
    StartFade(Text, 1, FadeTime / 3);
    co_await engine::NextFrame();
  }

  engine::Log("Subtitles ended");
  StartFade(Text, 0);
  co_await engine::WaitRoutine(StartFade(Text2, 0));
  for (engine::Text* label : {Text.get(), Text2.get()})
    if (label) label->gameObject()->SetActive(false);
  ShowPanel(false);
  running_ = false;
}

}  // namespace tisa::story
