#include "story/video_popup.h"

#include "engine/core/game_object.h"
#include "engine/scene/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "story/story_ui.h"

namespace tisa::story {
using namespace engine;

void VideoPopup::Open() {
  PopupPanel* p = panel.get();
  VideoPlayer* v = player.get();
  if (!p || !v) return;
  p->Show();
  if (GameObject* layer = subtitleLayer.get()) layer->SetActive(true);
  v->Stop();  // from the start, every time
  v->Play();
  if (SubtitleDisplayer* d = displayer.get()) d->DumDum(movie);
  open_ = true;
  if (onOpened) onOpened();
}

void VideoPopup::Close() {
  if (SubtitleDisplayer* d = displayer.get()) d->initSubtitle();
  if (VideoPlayer* v = player.get()) v->Stop();
  if (PopupPanel* p = panel.get()) p->Hide();
  Ended();
}

void VideoPopup::Ended() {
  if (!open_) return;
  open_ = false;
  if (onClosed) onClosed();
}

Prefab<VideoPopup> VideoPopupPrefab(std::string movie) {
  std::string name = movie == "epilogue" ? "EpiloguePopup" : "ProloguePopup";
  return Prefab<VideoPopup>(name, [movie, name](Parent parent) {
    PopupPanel* panel = MakePopup(parent, name, Box::Fill());
    GameObject* root = panel->gameObject();
    auto* popup = root->AddComponent<VideoPopup>();
    popup->movie = movie;
    popup->panel = panel;

    // The shade takes every press, so nothing behind the pop-up reacts while it plays.
    MakePanel(root, "Shade", Box::Fill(), Color::Black());
    GameObject* screen = MakeRect(root, "Video", Box::Fill());
    auto* picture = screen->AddComponent<RawImage>();
    picture->raycastTarget = false;
    auto* video = screen->AddComponent<VideoPlayer>();
    video->url = "Movie/" + movie;
    video->targetImage = picture;
    video->playOnAwake = false;
    video->audioGroup = AudioGroup::Music;
    popup->player = video;

    GameObject* layer = MakeRect(root, "Subtitle", Box::Fill());
    popup->subtitleLayer = layer;
    Image* bg = MakePanel(layer, "SubtitleBG", Box::At(0, -440, 1500, 150), Color(0.08f, 0.06f, 0.05f, 0.6f));
    bg->raycastTarget = false;
    bg->gameObject()->SetActive(false);
    // Text2 sits under Text as its shadow; both are cleared and faded together.
    Text* text2 = MakeLabel(layer, "Text2", Box::At(3, -443, 1440, 140), "", {.size = 44, .color = Color(0, 0, 0, 0)});
    Text* text = MakeLabel(layer, "Text", Box::At(0, -440, 1440, 140), "", {.size = 44, .color = Color(1, 1, 1, 0)});
    text->raycastTarget = text2->raycastTarget = false;
    auto* displayer = layer->AddComponent<SubtitleDisplayer>();
    displayer->Text = text;
    displayer->Text2 = text2;
    displayer->subtitleBG = bg;
    displayer->video = video;
    displayer->FadeTime = 0.5f;
    popup->displayer = displayer;

    ForPrologue* handler = movie == "epilogue" ? screen->AddComponent<ForEpilogue>() : screen->AddComponent<ForPrologue>();
    handler->vid = video;
    handler->prologue = panel;
    handler->subtitle = layer;
    Ref<VideoPopup> self(popup);
    video->loopPointReached.push_back([self](VideoPlayer*) {
      if (VideoPopup* p = self.get()) p->Ended();
    });
    ui::MakePictureButton(root, "Btn_Close", Box::Anchored({1, 1}, {-40, -30}, {120, 120}), "Image/story/ui_skip",
                          Color::Hex(0x3b2a20, 0.85f), "story.skip", [self] {
                            if (VideoPopup* p = self.get()) p->Close();
                          }, 300);
    return popup;
  });
}

VideoPopup* OpenVideoPopup(Parent parent, std::string_view movie) { return VideoPopupPrefab(std::string(movie)).Build(parent); }

}  // namespace tisa::story
