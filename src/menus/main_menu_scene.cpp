// The main menu scene: the title picture and the heroine, the menu buttons, the speed
// button, and the pop-ups (settings, paper boxes, controls, credits, gallery with its
// viewer, the quit question, and the control choice of the very first run).

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "game/language.h"
#include "game/language_set.h"
#include "game/sound_setting.h"
#include "game/stage_code.h"
#include "menus/gallery.h"
#include "menus/main_menu.h"
#include "menus/menu_kit.h"
#include "menus/menu_scenes.h"
#include "menus/scene_common.h"
#include "menus/sound_manager.h"

namespace tisa::menus {
using namespace engine;
using namespace kit;

namespace {

constexpr const char* kPlate = "Image/menus/btn_plate";
constexpr const char* kMissingPicture = "Image/menus/thumb_paper";

PopupPanel* Panel(Transform* canvas, const std::string& name, Vector2 size, const std::string& titleKey,
                  const char* picture = "Image/menus/popup_panel") {
  PopupPanel* p = Popup(name, canvas, picture, size);
  if (!titleKey.empty()) Label("Title", PanelOf(p), titleKey, 50, {0, size.y / 2 - 78}, {size.x - 220, 80});
  return p;
}

Button* CloseButton(Transform* panel, PopupPanel* popup, Vector2 pos, const char* key = "settings.close",
                    std::function<void()> also = nullptr) {
  Ref<PopupPanel> self = popup;
  return CaptionButton("Btn_Close", panel, kPlate, key, pos, {320, 92}, 34, [self, also] {
    if (also) also();
    if (self) self->Hide();
  });
}

// The three control schemes side by side; a card chooses its scheme.
void ControlCards(Transform* panel, MainMenu* menu, bool firstRun, PopupPanel* popup) {
  struct Scheme {
    int value;
    const char* name;
    const char* picture;
    const char* title;
    const char* help;
  } schemes[3] = {{1, "Card_Auto", "Image/menus/control_auto", "control.auto", "control.auto.help"},
                  {2, "Card_Click", "Image/menus/control_click", "control.click", "control.click.help"},
                  {3, "Card_Drag", "Image/menus/control_drag", "control.drag", "control.drag.help"}};
  Ref<MainMenu> ref = menu;
  Ref<PopupPanel> self = popup;
  for (int i = 0; i < 3; ++i) {
    const Scheme& s = schemes[i];
    float x = float(i - 1) * 460.0f;
    int value = s.value;
    Button* card = PictureButton(s.name, panel, "Image/menus/control_card", {x, -20}, {430, 560}, [ref, self, value, firstRun] {
      if (ref) ref->ChooseControl(value);
      if (firstRun && self) self->Hide();
    });
    card->pressedScale = 0.98f;
    Picture("Picture", card->transform(), s.picture, {0, 120}, {380, 260});
    Label("Name", card->transform(), s.title, 38, {0, -50}, {390, 60});
    Text* help = Label("Help", card->transform(), s.help, 24, {0, -170}, {390, 150});
    help->lineSpacing = 1.05f;
    if (!firstRun) {
      Image* chosen = Picture("Chosen", card->transform(), "Image/menus/chosen_frame", {}, {450, 580});
      chosen->transform()->SetAsFirstSibling();
      if (i == 0) menu->autoClick = chosen->gameObject();
      if (i == 1) menu->clickClick = chosen->gameObject();
      if (i == 2) menu->drag = chosen->gameObject();
    }
  }
}

// The thumbnail of a story: the first picture of its first scene.
std::string StoryThumb(const std::string& name) {
  auto text = LoadTextResource("Subtitle/" + name);
  if (!text) return {};
  pugi::xml_document doc;
  if (!doc.load_string(text->c_str())) return {};
  pugi::xml_node image = doc.select_node("//image").node();
  std::string list = image.child_value();
  std::string first = list.substr(0, list.find(','));
  return first.empty() ? std::string() : "Image/story/" + first;
}

struct IllustEntry {
  const char* picture;
  int needStar;
  const char* needStage;
};

const IllustEntry kIllusts[] = {
    {"c1room", 0, "C1S1"},   {"c1hall", 0, "C1S5"},     {"c1gate", 0, "C1S9"},   {"c2rain", 0, "C2S1"},
    {"c2bamboo", 0, "C2S5"}, {"c2porch", 0, "C2S9"},    {"c3pond", 0, "C3S1"},   {"c3lotus", 0, "C3S5"},
    {"c3bridge", 0, "C3S9"}, {"c4plum", 0, "C4S1"},     {"c4study", 0, "C4S5"},  {"c4window", 0, "C4S9"},
    {"c5blossom", 0, "C5S1"}, {"c5lantern", 0, "C5S5"}, {"c5hill", 0, "C5S9"},   {"c6snow", 0, "C6S1"},
    {"c6pine", 0, "C6S5"},   {"c6crane", 0, "C6S9"},    {"c7maple", 0, "C7S1"},  {"c7persimmon", 0, "C7S5"},
    {"c7stairs", 0, "C7S9"}, {"c8heart", 0, "C8S1"},    {"c8corridor", 0, "C8S5"}, {"c8beam", 0, "C8S9"},
    {"c9dawn", 0, "C9S1"},   {"c9sunmoon", 0, "C9S5"},  {"c9home", 0, "C9S9"},   {"b1moon", 69, "B1S1"},
    {"b1mortar", 0, "B1S9"}, {"b2lantern", 119, "B2S1"}, {"b2sky", 0, "B2S9"},   {"b3peak", 169, "B3S1"},
    {"b3falls", 0, "B3S9"},  {"title_YT2560", 323, "C1S1"},
};

void BuildGallery(const SceneBase& base, MainMenu* menu, Badge* badge) {
  PopupPanel* gallery = Panel(base.canvas, "Gallery", {1640, 960}, "gallery.title", "Image/menus/popup_wide");
  Transform* panel = PanelOf(gallery);
  gallery->gameObject()->AddComponent<CanvasGroup>();
  menu->gallaryPopup = gallery;
  Ref<MainMenu> ref = menu;
  CaptionButton("Btn_Pictures", panel, "Image/menus/tab_plate", "gallery.pictures", {-470, 300}, {300, 84}, 32,
                [ref] { if (ref) ref->Btn_IllustPop(); });
  CaptionButton("Btn_Stories", panel, "Image/menus/tab_plate", "gallery.stories", {-150, 300}, {300, 84}, 32,
                [ref] { if (ref) ref->Btn_StoryPop(); });

  // The large viewer.
  PopupPanel* viewer = Panel(base.canvas, "IllustViewer", {1720, 1000}, "", "Image/menus/viewer_frame");
  Image* big = Picture("Picture", PanelOf(viewer), "", {0, 20}, {1600, 900});
  CloseButton(PanelOf(viewer), viewer, {640, -440}, "gallery.close");

  GameObject* view = Ui("View", panel, {0, -20}, {1460, 520});
  view->AddComponent<RectMask>();  // entries scrolled out of the view are neither drawn nor pressed
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  view->AddComponent<Image>()->color = Color{0.23f, 0.16f, 0.12f, 0.08f};
  menu->gallaryRect = scroll;

  auto grid = [&](const char* name, Vector2 cell) {
    GameObject* c = World::Current().CreateObject(name, view->transform(), true);
    RectTransform* rt = Rt(c);
    rt->SetAnchors({0, 0}, {0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({100, 0});
    rt->SetAnchoredPosition({});
    auto* g = c->AddComponent<GridLayoutGroup>();
    g->cellSize = cell;
    g->spacing = {26, 24};
    g->padding = {20, 20, 14, 14};
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = 2;
    g->startAxis = GridLayoutGroup::Axis::Vertical;
    g->resizeToContent = true;
    return c;
  };
  GameObject* illusts = grid("IllustList", {300, 220});
  // The list's own image comes first and is not counted by the gallery mark.
  illusts->AddComponent<Image>()->color = Color::Clear();
  for (const IllustEntry& e : kIllusts) {
    std::string path = std::string(e.picture) == "title_YT2560" ? "Image/title_YT2560" : std::string("Image/story/") + e.picture;
    GameObject* cell = World::Current().CreateObject(std::string("Illust_") + e.picture, illusts->transform(), true);
    Image* img = cell->AddComponent<Image>();
    SetPictureOr(img, path, kMissingPicture);  // a missing picture is logged; the entry still works
    img->color = kGrayBlack;
    cell->AddComponent<Button>()->targetGraphic = img;
    auto* gi = cell->AddComponent<Gallary_Illust>();
    gi->illustPopup = viewer;
    gi->illustViewer = big;
    gi->needStar = e.needStar;
    gi->needStage = e.needStage;
    // The frame is warm paper, never pure white: the gallery mark counts white pictures only.
    Picture("Frame", cell->transform(), "Image/menus/thumb_frame", {}, {316, 236}, Color::Hex(0xfffaf0));
  }
  GameObject* stories = grid("StoryList", {300, 220});
  const char* kinds[] = {"C", "B", "D"};
  int chapters[] = {9, 3, 4};
  for (int k = 0; k < 3; ++k) {
    for (int c = 1; c <= chapters[k]; ++c) {
      std::vector<std::pair<int, const char*>> entries = {{1, "start"}};
      if (k == 0) entries.push_back({5, "start"});
      entries.push_back({9, "end"});
      for (auto [s, type] : entries) {
        std::string code = game::FormatStageCode(kinds[k][0], c, s);
        GameObject* cell = World::Current().CreateObject("Story_" + code, stories->transform(), true);
        Image* img = cell->AddComponent<Image>();
        SetPictureOr(img, StoryThumb(code), kMissingPicture);
        cell->AddComponent<Button>()->targetGraphic = img;
        cell->AddComponent<Gallary_Story>()->needStageAndType = code + "," + type;
        Picture("Frame", cell->transform(), "Image/menus/thumb_frame", {}, {316, 236});
        Image* band = Picture("Band", cell->transform(), "Image/menus/thumb_band", {0, -76}, {300, 68});
        Plain("Code", band->transform(), code, 24, {-104, 0}, {84, 44}, kPaper);
        Label("Type", band->transform(), std::string(type) == "start" ? "gallery.opening" : "gallery.closing", 22, {42, 0},
              {206, 62}, kPaper);
      }
    }
  }
  stories->SetActive(false);
  menu->illustRect = Rt(illusts);
  menu->storyRect = Rt(stories);
  scroll->content = Rt(illusts);

  GameObject* barObject = Ui("Scrollbar", panel, {0, -312}, {1400, 28});
  barObject->AddComponent<Image>()->color = Color::Hex(0xd9c7a1);
  auto* bar = barObject->AddComponent<Scrollbar>();
  GameObject* handle = World::Current().CreateObject("Handle", barObject->transform(), true);
  Rt(handle)->Stretch();
  handle->AddComponent<Image>()->color = Color::Hex(0x8a5a3b);
  bar->handleRect = Rt(handle);
  scroll->horizontalScrollbar = bar;
  barObject->AddComponent<ScrollRectCus>()->scrollRect = bar;
  Button* close = CloseButton(panel, gallery, {0, -400}, "gallery.close");

  badge->gallaryIllustList = illusts;
  badge->gallaryContainer = gallery->gameObject();
  badge->returnButton = close->gameObject();
}

void BuildSettings(const SceneBase& base, MainMenu* menu) {
  PopupPanel* settings = Panel(base.canvas, "Settings", {1160, 820}, "settings.title");
  Transform* panel = PanelOf(settings);
  float lx = -300, rx = 170;
  // Language.
  Label("LanguageLabel", panel, "settings.language", 34, {lx, 210}, {380, 70});
  GameObject* picker = Ui("LanguagePicker", panel, {rx, 210}, {460, 90});
  auto* set = picker->AddComponent<game::LanguageSet>();
  set->minus = PictureButton("Btn_LangPrev", picker->transform(), "Image/menus/arrow_small_left", {-200, 0}, {70, 80}, nullptr);
  set->plus = PictureButton("Btn_LangNext", picker->transform(), "Image/menus/arrow_small_right", {200, 0}, {70, 80}, nullptr);
  static const char* codes[] = {"kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"};
  for (size_t i = 0; i < 10; ++i) {
    const char* code = codes[i];
    Text* t = Label(std::string("Lang_") + code, picker->transform(), std::string("language.") + code, 36, {}, {320, 70});
    t->language = std::string(game::kLangNames[i]);  // each name in its own language's letters
    t->gameObject()->SetActive(false);
    set->list.push_back(t->gameObject());
  }
  // Music and voices.
  GameObject* sound = Ui("Sound", panel, {}, {10, 10});
  auto* ss = sound->AddComponent<game::SoundSetting>();
  ss->onSound = Sprite::Load("Image/menus/sound_on");
  ss->offSound = Sprite::Load("Image/menus/sound_off");
  Label("MusicLabel", panel, "settings.music", 34, {lx, 90}, {380, 70});
  Ref<game::SoundSetting> sref = ss;
  Button* music = PictureButton("Btn_Music", panel, "Image/menus/sound_on", {rx, 90}, {100, 100},
                                [sref] { if (sref) sref->Btn_ToggleMusicVolume(); });
  ss->BGM = music->gameObject()->GetComponent<Image>();
  Label("VoiceLabel", panel, "settings.voice", 34, {lx, -30}, {380, 70});
  Button* voice = PictureButton("Btn_Voice", panel, "Image/menus/sound_on", {rx, -30}, {100, 100},
                                [sref] { if (sref) sref->Btn_ToggleUIVolume(); });
  ss->Voice = voice->gameObject()->GetComponent<Image>();
  // Window size.
  Label("ResolutionLabel", panel, "settings.resolution", 34, {lx, -150}, {380, 70});
  Image* plate = Picture("Btn_Resolution", panel, "Image/menus/dropdown_plate", {rx, -150}, {420, 84});
  plate->raycastTarget = true;
  auto* dd = plate->gameObject()->AddComponent<Dropdown>();
  for (int i = 0; i < 4; ++i) dd->options.push_back(Localization::Shared().Get("settings.resolution." + std::to_string(i)));
  dd->captionText = Plain("Caption", plate->transform(), "", 32, {-20, 0}, {340, 60});
  Ref<MainMenu> ref = menu;
  dd->onValueChanged.push_back([ref](int v) { if (ref) ref->SetResolution(v); });
  menu->resolutionDropdown = dd;
  CloseButton(panel, settings, {0, -300});
  menu->popups[0] = settings;
}

void BuildCredits(const SceneBase& base, MainMenu* menu) {
  PopupPanel* credits = Panel(base.canvas, "Credits", {1240, 820}, "credits.title");
  Transform* panel = PanelOf(credits);
  auto* credit = credits->gameObject()->AddComponent<Credit>();
  // The last card lies on top and is shown first: the title card; the thanks stay.
  static const char* titles[] = {"credits.card1.title", "credits.card2.title", "credits.card3.title", "credits.card4.title",
                                 "credits.card5.title", "credits.card6.title", "credits.card7.title"};
  static const char* bodies[] = {"credits.card1.body", "credits.card2.body", "credits.card3.body", "credits.card4.body",
                                 "credits.card5.body", "credits.card6.body", "credits.card7.body"};
  for (int i = 7; i >= 1; --i) {
    Image* card = Picture("Card" + std::to_string(i), panel, "Image/menus/credit_card", {0, 10}, {1000, 520});
    Label("Heading", card->transform(), titles[i - 1], 46, {0, 130}, {880, 120});
    Text* body = Label("Body", card->transform(), bodies[i - 1], 32, {0, -70}, {880, 240});
    body->lineSpacing = 1.15f;
    credit->cards.push_back(card->gameObject());
  }
  Ref<Credit> cref = credit;
  CaptionButton("Btn_StopCard", panel, kPlate, "credits.skip", {-200, -320}, {320, 92}, 34,
                [cref] { if (cref) cref->Btn_StopCard(); });
  CloseButton(panel, credits, {200, -320}, "credits.close", [cref] {
    if (cref) cref->Btn_StopCard();
    if (auto* m = World::Current().FindObjectOfType<SoundManager>()) m->Btn_CreditClose();
  });
  menu->popups[3] = credits;
  auto* cp = base.canvas->gameObject()->AddComponent<CreditPopup>();
  cp->popup = credits;
}

}  // namespace

void BuildMainMenu(World& world) {
  SceneBase base = MakeSceneBase(world, Color::Hex(0xf4ead5));
  Transform* canvas = base.canvas;
  Picture("BackGround", canvas, "Image/menus/menu_bg", {}, {kDesignWidth, kDesignHeight});

  GameObject* menuObject = world.CreateObject("MainMenu", canvas, true);
  MainMenu* menu = menuObject->AddComponent<MainMenu>();
  menu->popups.resize(4);
  Ref<MainMenu> ref = menu;

  // Title and heroine.
  Image* title = Picture("Title", canvas, "Image/menus/title", {-430, 40}, {675, 480});
  menu->defaultImg = title->gameObject();
  Label("GameTitle", canvas, "game.title", 120, {-430, 414}, {860, 180}, Color::Hex(0x3b2a20));
  Label("GameSubtitle", canvas, "game.subtitle", 40, {-430, 316}, {880, 64}, Color::Hex(0x6b4329));
  Image* tisa = Picture("Tisa", canvas, "Image/ui/runner/idle_0", {-430, -345}, {260, 260});
  auto* anim = tisa->gameObject()->AddComponent<Animator>();
  anim->SetController("Anim/menus/menu_tisa");
  menu->tisaAim = anim;

  // Speed.
  Button* speed = PictureButton("Btn_SpeedToggle", canvas, "Image/menus/speed_plate", {-820, -430}, {220, 140},
                                [ref] { if (ref) ref->Btn_SpeedToggle(); });
  Image* icon = Picture("Icon", speed->transform(), "Image/ui/speed_0", {0, -6}, {200, 120});
  menu->SpeedImgTarget = icon;
  for (int i = 0; i < 3; ++i) menu->SpeedSprites[size_t(i)] = Sprite::Load("Image/ui/speed_" + std::to_string(i));
  Label("SpeedLabel", canvas, "settings.speed", 28, {-820, -330}, {300, 50});

  // The menu buttons.
  GameObject* badgeObject = world.CreateObject("Badge", canvas, true);
  Badge* badge = badgeObject->AddComponent<Badge>();
  struct Entry {
    const char* name;
    const char* key;
    std::function<void()> click;
  };
  Button* bonus = nullptr;
  Button* galleryButton = nullptr;
  std::vector<Entry> entries = {
      {"Btn_Story", "menu.story", [ref] { if (ref) ref->Btn_SceneLoadSelectChapter(); }},
      {"Btn_Bonus", "menu.bonus", [ref] { if (ref) ref->Btn_BonusScene(); }},
      {"Btn_BlockSlide", "menu.blockslide", [ref] { if (ref) ref->PopupSelect(MainMenu::DLC); }},
      {"Btn_Gallery", "menu.gallery", [ref] { if (ref) ref->ShowGallaryPopup(); }},
      {"Btn_Settings", "menu.settings", [ref] { if (ref) ref->PopupSelect(0); }},
      {"Btn_Controls", "menu.help", [ref] { if (ref) ref->PopupSelect(2); }},
      {"Btn_Credits", "menu.credits", [ref] {
         if (!ref) return;
         ref->PopupSelect(3);
         if (auto* c = World::Current().FindObjectOfType<Credit>()) c->Btn_NextCard();
         if (auto* m = World::Current().FindObjectOfType<SoundManager>()) m->Btn_CreditOpen();
       }},
      {"Btn_Quit", "menu.quit", [ref] { if (ref && ref->areYouQuit) ref->areYouQuit->Show(); }},
  };
  float y = 330;
  for (Entry& e : entries) {
    Button* b = CaptionButton(e.name, canvas, kPlate, e.key, {560, y}, {540, 104}, 40, e.click);
    if (std::string(e.name) == "Btn_Bonus") bonus = b;
    if (std::string(e.name) == "Btn_Gallery") galleryButton = b;
    y -= 116;
  }
  badge->bonusButton = bonus;
  badge->bonusBadge = Picture("BonusBadge", bonus->transform(), "Image/menus/badge", {236, 34}, {64, 64}, Color::Clear());
  badge->gallaryButton = galleryButton;
  badge->gallaryBadge =
      Picture("GalleryBadge", galleryButton->transform(), "Image/menus/badge", {236, 34}, {64, 64}, Color::Clear());

  // Pop-ups.
  BuildSettings(base, menu);
  {
    PopupPanel* dlc = Panel(canvas, "DLC", {1000, 760}, "menu.blockslide");
    Transform* panel = PanelOf(dlc);
    Picture("Art", panel, "Image/menus/page_block_cover", {0, 40}, {740, 400});
    Picture("Frame", panel, "Image/menus/page_frame", {0, 40}, {840, 460});
    Button* go = CaptionButton("BtnDLC", panel, kPlate, "control.confirm", {-180, -290}, {320, 92}, 36,
                               [ref] { if (ref) ref->Btn_SceneLoadDLC(); });
    go->interactable = false;
    menu->BtnDLC = go;
    CloseButton(panel, dlc, {180, -290});
    menu->popups[1] = dlc;
  }
  {
    PopupPanel* controls = Panel(canvas, "ControlPopup", {1500, 860}, "control.title", "Image/menus/popup_wide");
    ControlCards(PanelOf(controls), menu, false, controls);
    CloseButton(PanelOf(controls), controls, {0, -360});
    menu->popups[2] = controls;
  }
  BuildCredits(base, menu);
  BuildGallery(base, menu, badge);
  PopupPanel* viewer = nullptr;
  if (Transform* v = canvas->Find("IllustViewer")) viewer = v->gameObject()->GetComponent<PopupPanel>();
  {
    PopupPanel* quit = Panel(canvas, "AreYouQuit", {860, 480}, "", "Image/menus/popup_small");
    Transform* panel = PanelOf(quit);
    Picture("Door", panel, "Image/menus/quit_door", {0, 110}, {150, 150});
    Label("Question", panel, "quit.question", 44, {0, -20}, {720, 80});
    CaptionButton("Btn_QuitYes", panel, kPlate, "quit.yes", {-180, -150}, {300, 92}, 36, [ref] { if (ref) ref->Btn_Quit(); });
    CloseButton(panel, quit, {180, -150}, "quit.no");
    menu->areYouQuit = quit;
  }
  {
    PopupPanel* first = Panel(canvas, "FirstControlSelect", {1500, 860}, "control.choose", "Image/menus/popup_wide");
    ControlCards(PanelOf(first), menu, true, first);
    menu->firstControlSelect = first;
  }
  // Escape closes these in this order; with none open it asks to quit.
  menu->uiPopups = {menu->areYouQuit, viewer, menu->gallaryPopup, menu->popups[0], menu->popups[1],
                    menu->popups[2], menu->popups[3], menu->firstControlSelect};
  // The gallery keeps A/D and the arrows for its scrolling.
  Ref<PopupPanel> galleryRef = menu->gallaryPopup;
  base.focus->horizontalArrows = [galleryRef] { return !(galleryRef && galleryRef->IsVisible()); };
}

}  // namespace tisa::menus
