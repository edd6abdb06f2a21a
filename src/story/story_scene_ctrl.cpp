#include "story/story_scene_ctrl.h"

#include <algorithm>

#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "game/stage_code.h"
#include "story/story_art.h"
#include "story/story_hooks.h"

namespace tisa::story {
using engine::Log;

StorySceneCtrl::StorySceneCtrl() { RegisterMethod("JustActiveTrueMenu", [this] { JustActiveTrueMenu(); }); }

void StorySceneCtrl::Start() {
  game::Manager* manager = game::Manager::Instance();
  cutScenes = manager->GetCutSceneList();
  std::vector<size_t> lines;
  for (const game::CutScene& scene : cutScenes) lines.push_back(scene.textList.size());
  cursor_ = StoryCursor(std::move(lines));
  audioSources.clear();
  if (engine::GameObject* holder = soundManager.get())
    for (engine::AudioSource* source : holder->GetComponents<engine::AudioSource>()) audioSources.emplace_back(source);

  bool firstPageReady = PrefetchPictures(0);
  if (cutScenes.size() > 1) PrefetchPictures(1);
  currentStage = manager->currentStage;
  auto code = game::ParseStageCode(currentStage);
  chapterNum = code ? code->chapter : 0;
  if (engine::Image* image = overlay.get()) {
    if (chapterNum >= 1 && static_cast<size_t>(chapterNum) <= chapterBG.size()) {
      image->sprite = engine::Sprite::Load(chapterBG[static_cast<size_t>(chapterNum) - 1]);
    } else {
      Log("story: no chapter overlay for stage " + currentStage);
      image->sprite = nullptr;
    }
    image->color = image->sprite ? engine::Color::White() : engine::Color::Clear();
  }
  if (firstPageReady) {
    Btn_Click();
  } else {
    StartCoroutine(OpenWhenFirstPageIsReady());
  }
}

RouteState StorySceneCtrl::State() const {
  game::Manager* m = game::Manager::Instance();
  return {m->isEndCutScene, m->isGallary, m->isSelectChapter, m->currentStage, m->currentStory};
}

void StorySceneCtrl::Btn_Click() {
  // Once the win pop-up shows, its buttons decide: a click beside them must not reopen the
  // won board without starting it afresh.
  if (winShown_) return;
  opened_ = true;
  engine::Image* box = subTitleBG.get();
  bool revealing = box && box->fillAmount != 1.0f;
  StoryCursor::Click click = cursor_.OnClick(revealing);
  switch (click.outcome) {
    case StoryCursor::Outcome::Ignored: return;
    case StoryCursor::Outcome::Ended: Leave(RouteAtEnd(State())); return;
    case StoryCursor::Outcome::Line:
    case StoryCursor::Outcome::Emptied: break;
  }
  SetFill(0);
  if (engine::GameObject* mark = lineComplete.get()) mark->SetActive(false);
  if (click.pictures) ShowPictures(*click.pictures);
  for (int i = 0; i < click.pageTurns; ++i) PlaySource(3);
  if (click.outcome == StoryCursor::Outcome::Line) {
    ShowLine(click.scene, click.line);
  } else if (engine::Text* text = subTitleText.get()) {
    text->SetText("");
  }
}

void StorySceneCtrl::Btn_Skip() {
  if (winShown_) return;
  Leave(RouteAtSkip(State()));
}

void StorySceneCtrl::Leave(const Route& route) {
  if (route.winPopup) {
    ShowWinPopup();
    return;
  }
  engine::World::Current().LoadScene(route.scene);
}

void StorySceneCtrl::ShowWinPopup() {
  game::Manager* manager = game::Manager::Instance();
  if (engine::PopupPanel* popup = winPopup.get()) {
    popup->Show();
  } else {
    Log("story: no win pop-up in the scene");
  }
  PlaySource(2);
  int count = std::clamp(manager->starCount, 0, static_cast<int>(stars.size()));
  for (int i = 0; i < count; ++i)
    if (engine::GameObject* star = stars[static_cast<size_t>(i)].get()) star->SetActive(true);
  manager->isEndCutScene = false;
  winShown_ = true;
}

void StorySceneCtrl::PlaySource(size_t index) {
  if (index < audioSources.size())
    if (engine::AudioSource* source = audioSources[index].get()) {
      source->Play();
      return;
    }
  Log("story: the sound holder has no audio source " + std::to_string(index));
}

std::string StorySceneCtrl::PicturePath(const std::string& slot) const {
  game::Manager* m = game::Manager::Instance();
  return std::string(kPictureFolder) + SlotPicture(slot, m->currentStory, m->isEndCutScene);
}

void StorySceneCtrl::Update() {
  // The next page's pictures are asked for every frame while this one shows: they are made
  // ahead, behind the reading, and the picture cache keeps them (what is asked for stays).
  if (shownScene_ && *shownScene_ + 1 < cutScenes.size()) PrefetchPictures(*shownScene_ + 1);
}

bool StorySceneCtrl::PrefetchPictures(std::optional<size_t> onlyScene) {
  bool ready = true;
  for (size_t k = 0; k < cutScenes.size(); ++k) {
    if (onlyScene && k != *onlyScene) continue;
    for (const std::string& name : PictureNames(cutScenes[k].imgName))
      for (const engine::Ref<engine::Image>& ref : mainImage) {
        engine::Image* slot = ref.get();
        if (!slot || slot->gameObject()->name() != name) continue;
        if (!slot->sprite) slot->sprite = engine::Sprite::Load(PicturePath(name));
        if (!slot->sprite) continue;
        engine::Vector2 size = slot->gameObject()->rectTransform()->size();
        if (!PrefetchPicture(*slot->sprite, size.x, size.y) && k == 0) ready = false;
      }
  }
  return ready;
}

engine::Routine StorySceneCtrl::OpenWhenFirstPageIsReady() {
  // The first line waits for its page's pictures, at most a second; a click shows it sooner.
  double until = engine::Time::time() + kFirstPageWait;
  while (engine::Time::time() < until && !PrefetchPictures(0)) co_await engine::NextFrame();
  if (!opened_) Btn_Click();
}

void StorySceneCtrl::ShowPictures(size_t scene) {
  shownScene_ = scene;
  std::vector<std::string> names = PictureNames(cutScenes[scene].imgName);
  for (const std::string& name : names) {
    bool found = std::any_of(mainImage.begin(), mainImage.end(), [&](const engine::Ref<engine::Image>& slot) {
      return slot.get() && slot->gameObject()->name() == name;
    });
    if (!found) Log("story: no picture slot named \"" + name + "\"");
  }
  for (const engine::Ref<engine::Image>& ref : mainImage) {
    engine::Image* slot = ref.get();
    if (!slot) continue;
    const std::string& name = slot->gameObject()->name();
    bool shown = std::find(names.begin(), names.end(), name) != names.end();
    slot->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (!slot->sprite) slot->sprite = engine::Sprite::Load(PicturePath(name));
    // A picture that does not exist draws nothing (the flat fill would hide the page).
    slot->color = slot->sprite ? engine::Color::White() : engine::Color::Clear();
  }
}

void StorySceneCtrl::ShowLine(size_t scene, size_t line) {
  const game::CutScene& cut = cutScenes[scene];
  const game::Speech& speech = cut.textList[line];
  // The box's picture is shown untinted; without one it keeps its flat ink.
  if (engine::Image* box = subTitleBG.get(); box && box->sprite) box->color = engine::Color::White();
  engine::Text* text = subTitleText.get();
  if (text) text->SetText(speech.SubtitleCaption);
  engine::AudioSource* voice = voiceAudioSource.get();
  if (voice) {
    voice->Stop();
    voice->clip = speech.Voice ? "voice/" + *speech.Voice : std::string();
  }
  if (line < cut.behaviorList.size() && cut.behaviorList[line]) RunBehaviour(*cut.behaviorList[line]);
  if (text && speech.Color) {
    if (auto colour = ColourOf(*speech.Color)) text->color = engine::Color(colour->r, colour->g, colour->b, 1);
  }
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = StartCoroutine(FillAmountIn());
  if (voice && !voice->clip.empty()) voice->Play();
}

void StorySceneCtrl::RunBehaviour(const std::string& behaviour) {
  std::string error;
  auto parsed = ParseBehaviour(behaviour, &error);
  if (!parsed) {
    // A data error: logged, and the story goes on.
    Log("story: " + error);
    return;
  }
  for (size_t i = 0; i < 2; ++i) {
    const std::string& tag = parsed->tags[i];
    if (tag == "null") continue;
    engine::GameObject* target = engine::World::Current().FindWithTag(tag);
    engine::Animator* animator = target ? target->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
      Log("story: behaviour \"" + behaviour + "\": no animated object tagged \"" + tag + "\"");
      continue;
    }
    animator->SetTrigger(parsed->triggers[i]);
  }
}

engine::Routine StorySceneCtrl::FillAmountIn() {
  engine::Image* box = subTitleBG.get();
  if (!box) co_return;
  float value = box->fillAmount;
  while (value <= 1) {
    RevealStep step = NextReveal(value);
    value = step.value;
    SetFill(step.fill);
    co_await engine::WaitSeconds(kRevealWait);
  }
  if (engine::GameObject* mark = lineComplete.get()) mark->SetActive(true);
}

void StorySceneCtrl::SetFill(float fill) {
  engine::Image* box = subTitleBG.get();
  if (!box) return;
  box->fillAmount = fill;
  if (engine::GameObject* mask = revealMask.get()) {
    auto* rt = mask->rectTransform();
    auto* boxRt = box->gameObject()->rectTransform();
    rt->SetSizeDelta({boxRt->size().x * fill, boxRt->size().y});
  }
}

void StorySceneCtrl::Btn_NextStage() {
  game::Manager* manager = game::Manager::Instance();
  NextStage next = RouteNextStage(manager->currentStage, manager->nextStage);
  if (next.nothing) return;
  if (!next.scene.empty()) {
    auto code = game::ParseStageCode(manager->currentStage);
    if (code && code->stage != 9 && next.scene != game::scene::TestScenePa)
      Log("story: no next stage after " + manager->currentStage + "; back to the chapter list");
    engine::World::Current().LoadScene(next.scene);
    return;
  }
  manager->LoadGame(next.stage);
}

void StorySceneCtrl::Btn_Menu() { engine::World::Current().LoadScene(RouteMenu(game::Manager::Instance()->currentStage)); }

void StorySceneCtrl::Btn_ReStart() {
  game::Manager* manager = game::Manager::Instance();
  manager->LoadGame(manager->currentStage);
}

void StorySceneCtrl::InfinityMode() { engine::World::Current().LoadScene(game::scene::TestScenePa); }

void StorySceneCtrl::MenuActiveTrue() { Invoke("JustActiveTrueMenu", 2.0f); }

void StorySceneCtrl::JustActiveTrueMenu() {
  if (engine::GameObject* m = menus.get()) m->SetActive(true);
}

}  // namespace tisa::story
