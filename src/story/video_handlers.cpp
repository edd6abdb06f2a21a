#include "story/video_handlers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/audio_source.h"
#include "engine/platform/settings_store.h"
#include "game/scene_names.h"
#include "game/settings_keys.h"

namespace tisa::story {

void ForPrologue::Start() { Subscribe(); }

void ForPrologue::Subscribe() {
  if (subscribed_) return;
  if (!vid) vid = gameObject()->GetComponent<engine::VideoPlayer>();
  engine::VideoPlayer* player = vid.get();
  if (!player) {
    engine::Log("video pop-up: no video player to follow");
    return;
  }
  engine::Ref<ForPrologue> self(this);
  player->loopPointReached.push_back([self](engine::VideoPlayer*) {
    if (ForPrologue* handler = self.get()) handler->OnVideoEnd();
  });
  subscribed_ = true;
}

void ForPrologue::OnVideoEnd() {
  engine::Log("Video Is Over");
  if (engine::PopupPanel* popup = prologue.get()) popup->Hide();
  if (engine::GameObject* layer = subtitle.get()) layer->SetActive(false);
}

void ForEpilogue::OnVideoEnd() {
  ForPrologue::OnVideoEnd();
  engine::PlayerPrefs::SetString(game::settings::kCreditPlay, "yes");
  engine::World::Current().LoadScene(game::scene::MainMenu);
}

Title::Title() {
  RegisterMethod("ActiveOpening", [this] { ActiveOpening(); });
}

void Title::Start() {
  Invoke("ActiveOpening", 2.0f);
  if (engine::VideoPlayer* player = openingVideo.get()) {
    engine::Ref<Title> self(this);
    player->loopPointReached.push_back([self](engine::VideoPlayer*) {
      if (Title* title = self.get()) title->Btn_SkipOpening();
    });
  } else {
    engine::Log("title: no opening video player");
  }
}

void Title::ActiveOpening() {
  if (engine::GameObject* holder = music.get())
    if (auto* source = holder->GetComponent<engine::AudioSource>()) source->Stop();
  if (engine::GameObject* o = opening.get()) o->SetActive(true);
}

void Title::Btn_SkipOpening() {
  CancelInvoke("ActiveOpening");
  if (engine::GameObject* o = opening.get()) o->SetActive(false);
  engine::World::Current().LoadScene(game::scene::MainMenu);
}

}  // namespace tisa::story
