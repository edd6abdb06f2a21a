#include "ui/ingame_builder.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/rect_transform.h"
#include "engine/media/audio_source.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/manager.h"
#include "game/run_options.h"
#include "game/settings_keys.h"
#include "ui/board_hint.h"
#include "ui/control_popup.h"
#include "ui/game_clear_man.h"
#include "ui/ingame_ui.h"
#include "ui/tutorial.h"

namespace tisa::ui {

using namespace engine;

namespace {

const Color kInk = Color::Hex(0x3b2a1e);
const Color kPaper = Color::Hex(0xfbf3e0);

// A round picture button with its caption under it.
Button* CaptionedButton(Parent parent, std::string name, Vector2 at, std::string_view picture, std::string key,
                        std::function<void()> onClick, float size = 120) {
  Button* button = MakeButton(parent, name, Box::At(at.x, at.y, size, size), picture, std::move(onClick));
  MakeLocalizedLabel(parent, name + "Caption", Box::At(at.x, at.y - size / 2 - 24, 200, 44), std::move(key),
                     {.size = 28, .color = kInk, .wrap = false});
  return button;
}

LocalizedText* WordsOf(Text* label) { return label ? label->gameObject()->GetComponent<LocalizedText>() : nullptr; }

}  // namespace

PopupPanel* BuildControlPopup(Transform* parent) {
  PopupPanel* popup = MakePopup(parent, "ControlPopup", Box::At(0, 0, 960, 640), "Image/ui/popup_pause");
  auto* control = popup->gameObject()->AddComponent<ControlPopup>();
  MakeLocalizedLabel(popup, "Title", Box::At(0, 230, 520, 90), "control.title", {.size = 48, .color = kPaper});
  struct Row {
    const char* key;
    const char* help;
    Ref<Button> ControlPopup::*button;
    Ref<GameObject> ControlPopup::*check;
  };
  const Row rows[] = {{"control.drag", "control.drag.help", &ControlPopup::drag, &ControlPopup::dragCheck},
                      {"control.click", "control.click.help", &ControlPopup::click, &ControlPopup::clickCheck},
                      {"control.auto", "control.auto.help", &ControlPopup::auto_, &ControlPopup::autoCheck}};
  float y = 110;
  for (const Row& row : rows) {
    std::string name = std::string("Btn_") + row.key;
    control->*(row.button) = MakeTextButton(popup, name, Box::At(-230, y, 300, 84), {}, row.key, nullptr,
                                            {.size = 34, .color = kPaper});
    MakeLocalizedLabel(popup, name + "Help", Box::At(150, y, 420, 96), row.help,
                       {.size = 22, .color = kInk, .alignment = Text::Anchor::MiddleLeft});
    Image* check = MakeImage(popup, name + "Check", Box::At(-410, y, 64, 64), "Image/ui/star_win");
    control->*(row.check) = check->gameObject();
    y -= 110;
  }
  MakeButton(popup, "Btn_CloseControls", Box::At(0, -250, 110, 110), "Image/ui/btn_resume", [popup] { popup->Hide(); });
  return popup;
}

IngameUI* BuildIngameInterface(World& world, const IngameOptions& options) {
  game::Manager* manager = game::Manager::Instance();
  Transform* parentTransform = options.board ? options.board->InterfaceParent() : nullptr;
  GameObject* canvas = parentTransform ? parentTransform->gameObject() : MakeCanvas(world, "Canvas", 10);
  GameObject* root = MakeRect(canvas, "IngameUI", Box::Fill());
  auto* ui = root->AddComponent<IngameUI>();
  ui->board = options.board;
  ui->group = root->AddComponent<CanvasGroup>();
  for (int i = 0; i <= 9; ++i) ui->numberSprites.push_back("Image/ui/digit_" + std::to_string(i));
  ui->numberSprites.push_back("Image/ui/digit_none");
  for (int c = 1; c <= 9; ++c) ui->backgrounds.push_back("Image/backgrounds/bg_c" + std::to_string(c) + "_a");
  for (int b = 1; b <= 3; ++b) ui->backgrounds.push_back("Image/backgrounds/bg_b" + std::to_string(b) + "_a");
  for (int s = 0; s <= 2; ++s) ui->SpeedSprites.push_back("Image/ui/speed_" + std::to_string(s));

  // The interface sounds, by index: 0 click, 1 slide, 2 move, 3 goal, 4 win, 5 lose, 6 win stars.
  GameObject* sounds = MakeObject(root, "SoundManagerForSFX");
  for (const char* clip : {"sound/click", "sound/slide", "sound/move", "sound/goal", "sound/win", "sound/lose",
                           "sound/win_stars"}) {
    sounds->AddComponent<AudioSource>()->clip = clip;
  }
  ui->soundManager = sounds;

  // Moves left before the next star is lost: a paper plaque, top left.
  Image* plaque = MakePanel(root, "MovePlaque", Box::Anchored({0, 1}, {28, -24}, {300, 170}), Color{0.98f, 0.95f, 0.88f, 0.92f});
  MakeLocalizedLabel(plaque, "MovesLabel", Box::Anchored({0.5f, 1}, {0, -8}, {290, 44}), "ingame.moves",
                     {.size = 30, .color = kInk, .wrap = false});
  ui->hundred = MakeImage(plaque, "Hundred", Box::At(-80, -20, 72, 96), "Image/ui/digit_0");
  ui->ten = MakeImage(plaque, "Ten", Box::At(-36, -20, 72, 96), "Image/ui/digit_0");
  ui->unit = MakeImage(plaque, "Unit", Box::At(36, -20, 72, 96), "Image/ui/digit_0");
  ui->hundred->gameObject()->SetActive(false);
  ui->ten->gameObject()->SetActive(false);

  // The three stars of the display; the third and second burst as the thresholds pass.
  GameObject* starRow = MakeRect(root, "Stars", Box::Anchored({0, 1}, {348, -50}, {330, 120}));
  MakeImage(starRow, "Star1", Box::At(-105, 0, 110, 110), "Image/ui/star");
  Image* second = MakeImage(starRow, "Star2", Box::At(0, 0, 110, 110), "Image/ui/star");
  Image* third = MakeImage(starRow, "Star3", Box::At(105, 0, 110, 110), "Image/ui/star");
  ui->star2 = second->gameObject()->AddComponent<Animator>();
  ui->star2->SetController("Anim/ui/star");
  ui->star3 = third->gameObject()->AddComponent<Animator>();
  ui->star3->SetController("Anim/ui/star");

  // The speed button, bottom right, with the little runner on its left third.
  Button* speed = MakeButton(root, "Btn_SpeedToggle", Box::Anchored({1, 0}, {-28, 24}, {250, 150}), "Image/ui/speed_0",
                             [ui] { ui->Btn_SpeedToggle(); });
  ui->SpeedImgTarget = speed->gameObject()->GetComponent<Image>();
  Image* runner = MakeImage(speed, "Runner", Box::At(-64, 8, 128, 128), "Image/ui/runner/idle_0");
  runner->raycastTarget = false;
  ui->tisaAim = runner->gameObject()->AddComponent<Animator>();
  ui->tisaAim->SetController("Anim/ui/speed_runner");
  Button* bubble = MakeButton(root, "SpeechBubble", Box::Anchored({1, 0}, {-120, 170}, {360, 180}), "Image/ui/speech_bubble",
                              [ui] { ui->ILoveGame(); });
  bubble->pressedScale = 1;
  Text* bubbleText = MakeLocalizedLabel(bubble, "Words", Box::At(0, 10, 280, 100), "bubble.tired", {.size = 30, .color = kInk});
  ui->objSpeech = bubble->gameObject();
  ui->txtSpeech = WordsOf(bubbleText);
  bubble->gameObject()->SetActive(false);

  // Pause and hint, top right.
  MakeButton(root, "Btn_Pause", Box::Anchored({1, 1}, {-28, -24}, {120, 120}), "Image/hud/btn_pause", [ui] { ui->Btn_Pause(); });

  // --- the pop-ups, in front of everything else ---
  Image* shade = MakePanel(root, "PauseShade", Box::Fill(), Color{0.1f, 0.07f, 0.05f, 0.45f});
  ui->pauseShade = shade->gameObject();
  shade->gameObject()->SetActive(false);

  PopupPanel* pause = MakePopup(root, "PausePopup", Box::At(0, 0, 960, 640), "Image/ui/popup_pause");
  ui->pausePopup = pause;
  MakeLocalizedLabel(pause, "Title", Box::At(0, 230, 520, 90), "popup.pause.title", {.size = 52, .color = kPaper});
  ui->pauseBG = MakeImage(pause, "PauseBG", Box::At(0, 25, 800, 250), "Image/backgrounds/bg_c1_a");
  ui->pauseBG->preserveAspect = false;
  CaptionedButton(pause, "Btn_Resume", {-300, -170}, "Image/ui/btn_resume", "popup.pause.resume", [ui] { ui->Btn_Resume(); }, 110);
  CaptionedButton(pause, "Btn_ReStart", {-100, -170}, "Image/ui/btn_restart", "popup.pause.restart", [ui] { ui->Btn_ReStart(); }, 110);
  CaptionedButton(pause, "Btn_SelectChapter", {100, -170}, "Image/ui/btn_menu", "popup.pause.menu", [ui] { ui->Btn_SelectChapter(); }, 110);
  CaptionedButton(pause, "Btn_Controls", {300, -170}, "Image/hud/btn_controls", "control.title", [ui] { ui->Btn_Controls(); }, 110);
  PopupPanel* controls = options.controlPopup ? options.controlPopup(root->transform()) : BuildControlPopup(root->transform());
  ui->controlPopup = controls;

  PopupPanel* win = MakePopup(root, "WinPopup", Box::At(0, 0, 960, 640), "Image/ui/popup_win");
  ui->winPopup = win;
  MakeLocalizedLabel(win, "Title", Box::At(0, 230, 520, 90), "popup.win.title", {.size = 52, .color = kInk});
  const Vector2 slots[3] = {{-180, 30}, {0, 60}, {180, 30}};
  for (int i = 0; i < 3; ++i) {
    Image* star = MakeImage(win, "WinStar" + std::to_string(i + 1), Box::At(slots[i].x, slots[i].y, 160, 160), "Image/ui/star_win");
    ui->stars.emplace_back(star->gameObject());
    star->gameObject()->SetActive(false);
  }
  Text* hints = MakeLabel(win, "HintsUsed", Box::At(0, -80, 600, 44), "", {.size = 28, .color = kInk, .wrap = false});
  ui->winHints = hints;
  GameObject* winMenu = MakeRect(win, "Menu", Box::Fill());
  ui->menus = winMenu;
  CaptionedButton(winMenu, "Btn_SelectChapter", {-220, -170}, "Image/ui/btn_menu", "popup.win.menu", [ui] { ui->Btn_SelectChapter(); }, 110);
  CaptionedButton(winMenu, "Btn_ReStart", {0, -170}, "Image/ui/btn_restart", "popup.win.restart", [ui] { ui->Btn_ReStart(); }, 110);
  CaptionedButton(winMenu, "Btn_NextStage", {220, -170}, "Image/ui/btn_next", "popup.win.next", [ui] { ui->Btn_NextStage(); }, 110);
  ui->nextCaption = WordsOf(winMenu->transform()->Find("Btn_NextStageCaption")->gameObject()->GetComponent<Text>());

  PopupPanel* lose = MakePopup(root, "LosePopup", Box::At(0, 0, 960, 640), "Image/ui/popup_lose");
  ui->losePopup = lose;
  MakeLocalizedLabel(lose, "Title", Box::At(0, 230, 520, 90), "popup.lose.title", {.size = 52, .color = kPaper});
  ui->loseBody = WordsOf(MakeLocalizedLabel(lose, "Body", Box::At(0, -170, 760, 90), "popup.lose.body", {.size = 40, .color = kInk}));

  // --- the hint ---
  if (options.hint && options.board) {
    GameObject* hintRoot = MakeRect(root, "Hint", Box::Fill());
    auto* hint = hintRoot->AddComponent<BoardHint>();
    hint->board = options.board;
    hint->ui = ui;
    Image* arrow = MakeImage(hintRoot, "HintArrow", Box::At(0, 0, 80, 80), "Image/board/arrow_up");
    arrow->raycastTarget = false;
    arrow->gameObject()->SetActive(false);
    hint->arrow = arrow;
    Image* mark = MakeImage(hintRoot, "HintDouble", Box::At(0, 0, 120, 120), "Image/hud/hint_double");
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    hint->doubleMark = mark;
    Image* band = MakePanel(hintRoot, "HintMessage", Box::Anchored({0.5f, 0}, {0, 28}, {980, 96}), Color{0.98f, 0.95f, 0.88f, 0.95f});
    band->raycastTarget = false;
    hint->messagePanel = band->gameObject();
    hint->message = WordsOf(MakeLocalizedLabel(band, "Words", Box::At(-90, 0, 760, 84), "hint.searching", {.size = 34, .color = kInk}));
    Button* restart = MakeButton(band, "Btn_HintReStart", Box::At(420, 0, 84, 84), "Image/ui/btn_restart", [ui] { ui->Btn_ReStart(); });
    hint->restartButton = restart->gameObject();
    restart->gameObject()->SetActive(false);
    band->gameObject()->SetActive(false);
    Button* hintButton = MakeButton(root, "Btn_Hint", Box::Anchored({1, 1}, {-168, -24}, {120, 120}), "Image/hud/btn_hint",
                                    [hint] { hint->Btn_Hint(); });
    MakeLocalizedLabel(hintButton, "Caption", Box::At(0, -78, 160, 40), "hint.button", {.size = 26, .color = kInk, .wrap = false});
    // The pop-ups stay in front of the hint's band and marks.
    for (const char* name : {"PauseShade", "PausePopup", "ControlPopup", "WinPopup", "LosePopup"})
      if (Transform* t = root->transform()->Find(name)) t->SetAsLastSibling();
  }

  // --- the lesson panel of the first stages of chapters 1 and 2 ---
  const std::string& stage = manager->currentStage;
  if (stage == "C1S1" || stage == "C2S1") {
    const bool slide = stage == "C1S1";
    GameObject* panel = MakeRect(root, "LessonPanel", Box::Anchored({0, 0}, {24, 24}, {400, 330}));
    MakeImage(panel, "Picture", Box::Anchored({0.5f, 1}, {0, 0}, {400, 225}),
              slide ? "Image/ui/tutorial/panel_slide" : "Image/ui/tutorial/panel_double");
    Image* words = MakePanel(panel, "WordsBand", Box::Anchored({0.5f, 0}, {0, 0}, {400, 110}), Color{0.98f, 0.95f, 0.88f, 0.96f});
    MakeLocalizedLabel(words, "Words", Box::At(-50, 0, 290, 100), slide ? "tutorial.c1s1" : "tutorial.c2s1",
                       {.size = 24, .color = kInk});
    auto* step = panel->AddComponent<TutorialObject>();
    MakeTextButton(words, "Btn_LessonOk", Box::At(145, 0, 96, 64), {}, "tutorial.ok", [step] { step->Close(); },
                   {.size = 24, .color = kPaper});
    panel->transform()->SetSiblingIndex(1);  // under the pop-ups
  }

  // --- the testers' shortcut ---
  if (game::GetRunOptions().tester) root->AddComponent<GameClearMan>();
  return ui;
}

}  // namespace tisa::ui
