#include "story/story_scenes.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/scene/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "story/dlc_end_popup.h"
#include "story/story_art.h"
#include "story/story_hooks.h"
#include "story/story_scene_ctrl.h"
#include "story/story_ui.h"
#include "story/video_handlers.h"

namespace tisa::story {
using namespace engine;

namespace {

constexpr Color kInk = Color::Hex(0x3b2a20);
constexpr Color kSkipInk{kInk.r, kInk.g, kInk.b, 0.85f};
constexpr Color kBoxInk{0.10f, 0.07f, 0.05f, 0.88f};
constexpr Color kWood = Color::Hex(0x6b3e26);
constexpr float kFigureScale = 0.8f;

std::vector<StoryPicture> Pictures() {
  auto tsv = LoadTextResource("Image/pictures");
  if (!tsv) {
    Log("story: the picture list Image/pictures is missing; no picture slots");
    return {};
  }
  return ReadPictureList(*tsv);
}

// The story's win pop-up: the panel with the gold ribbon, the stars drawn over the three
// slots on the ribbon, and the menu of three buttons.
constexpr Vector2 kRibbonStars[3] = {{-150, 228}, {0, 239}, {150, 228}};

PopupPanel* MakeWinPopup(Parent parent, StorySceneCtrl* ctrl) {
  PopupPanel* panel = MakePopup(parent, "WinPopup", Box::Fill());
  GameObject* root = panel->gameObject();
  MakePanel(root, "Shade", Box::Fill(), Color(0, 0, 0, 0.55f));
  Image* frame = ui::MakePicture(root, "Panel", Box::At(0, 0, 960, 640), "Image/story/ui_win_popup", Color::Hex(0xf3e6c8));
  for (int i = 0; i < 3; ++i) {
    Vector2 at = kRibbonStars[i];
    Image* star = ui::MakePicture(frame, "Star" + std::to_string(i + 1), Box::At(at.x, at.y, 110, 110),
                                  "Image/ui/star_win", Color::Hex(0xf2c230));
    star->gameObject()->SetActive(false);
    ctrl->stars.emplace_back(star->gameObject());
  }
  GameObject* menu = MakeRect(frame, "Menu", Box::At(0, -40, 900, 180));
  Ref<StorySceneCtrl> self(ctrl);
  ui::MakePictureButton(menu, "Btn_Menu", Box::At(-240, 0, 160, 160), "Image/ui/btn_menu", kWood, "",
                        [self] { if (auto* c = self.get()) c->Btn_Menu(); });
  ui::MakePictureButton(menu, "Btn_ReStart", Box::At(0, 0, 160, 160), "Image/ui/btn_restart", kWood, "",
                        [self] { if (auto* c = self.get()) c->Btn_ReStart(); });
  ui::MakePictureButton(menu, "Btn_NextStage", Box::At(240, 0, 160, 160), "Image/ui/btn_next", kWood, "",
                        [self] { if (auto* c = self.get()) c->Btn_NextStage(); });
  ctrl->menus = menu;
  return panel;
}

}  // namespace

void BuildStoryScene(World& world) {
  MakeCamera(world, Color::Black());
  GameObject* canvas = MakeCanvas(world, "Canvas");

  // The block-slide win pop-up is made first, so it is the story's pop-up before the story
  // can end.
  GameObject* dlc = MakeObject(world, "DLCEndPopUp");
  auto* dlcEnd = dlc->AddComponent<DLCEndPopUp>();
  dlcEnd->temp = DLCWinPopupPrefab();
  dlcEnd->canvas = canvas;

  auto* ctrl = MakeObject(world, "StorySceneCtrl")->AddComponent<StorySceneCtrl>();
  Ref<StorySceneCtrl> self(ctrl);

  MakePanel(canvas, "Paper", Box::Fill(), Color::Hex(0xe9dcc0));
  // Picture slots, one per picture of the story, named (and tagged) by it; hidden until a
  // page shows them. Backgrounds fill the page; figures stand on its floor.
  GameObject* pictures = MakeRect(canvas, "Pictures", Box::Fill());
  std::vector<StoryPicture> list = Pictures();
  for (bool figures : {false, true})
    for (const StoryPicture& p : list) {
      if (p.figure != figures) continue;
      Box box = p.figure ? Box::At(p.x, -540 + 540 * kFigureScale, 720 * kFigureScale, 1080 * kFigureScale) : Box::Fill();
      Image* slot = MakeImage(pictures, p.name, box, "");
      slot->gameObject()->SetTag(p.name);
      slot->color = Color::Clear();
      slot->preserveAspect = p.figure;
      slot->raycastTarget = false;
      slot->gameObject()->SetActive(false);
      ctrl->mainImage.emplace_back(slot);
    }

  Image* overlay = MakeImage(canvas, "Overlay", Box::Fill(), "");
  overlay->color = Color::Clear();
  overlay->raycastTarget = false;
  ctrl->overlay = overlay;
  for (int chapter = 1; chapter <= 9; ++chapter) ctrl->chapterBG.push_back("Image/story/ui_chapter_" + std::to_string(chapter));

  // The story area: a click anywhere on the page moves the story on.
  Graphic* area = MakeHitArea(canvas, "StoryArea", Box::Fill());
  auto* areaButton = area->gameObject()->AddComponent<Button>();
  areaButton->pressedScale = 1;
  areaButton->targetGraphic = area;
  areaButton->AddListener([self] { if (auto* c = self.get()) c->Btn_Click(); });

  // The text box unrolls from the left; the line is clipped to the unrolled part.
  Image* box = ui::MakePicture(canvas, "SubTitleBG", Box::At(0, -385, 1760, 280), "Image/story/ui_textbox", kBoxInk);
  box->type = Image::Type::Filled;
  box->fillAmount = 1;
  box->raycastTarget = false;
  ctrl->subTitleBG = box;
  GameObject* mask = MakeRect(box, "RevealMask", Box::Anchored({0, 0.5f}, {0, 0}, {1760, 280}));
  mask->AddComponent<RectMask>();
  ctrl->revealMask = mask;
  Text* text = MakeLabel(mask, "SubTitleText", Box::Anchored({0, 0.5f}, {100, 0}, {1560, 200}), "",
                         {.size = 44, .color = Color::White(), .alignment = Text::Anchor::MiddleLeft});
  text->raycastTarget = false;
  ctrl->subTitleText = text;
  Image* mark = MakeImage(box, "LineComplete", Box::Anchored({1, 0}, {-24, 20}, {72, 72}), "Image/story/ui_next");
  mark->raycastTarget = false;
  if (!mark->sprite) mark->color = Color::Clear();
  mark->gameObject()->SetActive(false);
  ctrl->lineComplete = mark->gameObject();

  ui::MakePictureButton(canvas, "Btn_Skip", Box::Anchored({1, 1}, {-40, -30}, {120, 120}), "Image/story/ui_skip", kSkipInk,
                        "story.skip", [self] { if (auto* c = self.get()) c->Btn_Skip(); }, 300);

  ctrl->winPopup = MakeWinPopup(canvas, ctrl);

  GameObject* sounds = MakeObject(world, "SoundManagerForSFX");
  for (const char* clip : {"sound/click", "sound/click", "sound/story_win", "sound/page_turn"}) {
    auto* source = sounds->AddComponent<AudioSource>();
    source->clip = clip;
    source->outputGroup = AudioGroup::SFX;
  }
  ctrl->soundManager = sounds;
  auto* voice = MakeObject(world, "VoiceSource")->AddComponent<AudioSource>();
  voice->outputGroup = AudioGroup::Voice;
  ctrl->voiceAudioSource = voice;

  InstallMusic(*MakeObject(world, "SoundManager"), kStoryMusic);
}

void BuildTitleScene(World& world) {
  MakeCamera(world, Color::Black());
  GameObject* canvas = MakeCanvas(world, "Canvas");
  ui::MakePicture(canvas, "TitlePicture", Box::Fill(), "Image/menus/title", Color::Hex(0xf3e6c8));

  GameObject* opening = MakeRect(canvas, "Opening", Box::Fill());
  MakePanel(opening, "Shade", Box::Fill(), Color::Black());
  GameObject* screen = MakeRect(opening, "Screen", Box::Fill());
  auto* picture = screen->AddComponent<RawImage>();
  picture->raycastTarget = false;
  auto* video = screen->AddComponent<VideoPlayer>();
  video->url = "Movie/opening";
  video->targetImage = picture;
  video->playOnAwake = true;
  video->audioGroup = AudioGroup::Music;
  opening->SetActive(false);

  auto* title = MakeObject(world, "Title")->AddComponent<Title>();
  title->openingVideo = video;
  title->opening = opening;
  Ref<Title> self(title);
  ui::MakePictureButton(canvas, "Btn_Skip", Box::Anchored({1, 1}, {-40, -30}, {120, 120}), "Image/story/ui_skip", kSkipInk,
                        "story.skip", [self] { if (auto* t = self.get()) t->Btn_SkipOpening(); }, 300);

  GameObject* music = MakeObject(world, "SoundManager");
  InstallMusic(*music, kTitleMusic);
  title->music = music;
}

}  // namespace tisa::story
