// The three chapter selects: pages of chapter pictures in a page scroller, a stage pop-up
// per chapter, the star counter, the page arrows, the weather (story) and the stamps
// (block-slide).

#include <string>

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/media/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/page_scroller.h"
#include "game/stage_code.h"
#include "menus/lobby_manager.h"
#include "menus/menu_kit.h"
#include "menus/menu_scenes.h"
#include "menus/scene_common.h"
#include "menus/sound_manager.h"
#include "story/video_popup.h"
#include "ui/page_effects.h"

namespace tisa::menus {
using namespace engine;
using namespace kit;

namespace {

struct SelectLook {
  SelectKind kind;
  const char* background;
  const char* header;
  int chapters;
};

const SelectLook kLooks[] = {
    {SelectKind::Story, "Image/menus/select_bg_story", "select.story", kStoryChapters},
    {SelectKind::Bonus, "Image/menus/select_bg_bonus", "select.bonus", kBonusChapters},
    {SelectKind::Block, "Image/menus/select_bg_block", "select.blockslide", kBlockChapters},
};

constexpr Vector2 kPageSize{1920, 820};
constexpr Vector2 kArtSize{1040, 560};
constexpr Vector2 kArtPos{0, 50};

char Letter(SelectKind k) { return k == SelectKind::Story ? 'C' : k == SelectKind::Bonus ? 'B' : 'D'; }

std::string ChapterArt(SelectKind k, int n) {
  switch (k) {
    case SelectKind::Story: return "Image/backgrounds/bg_c" + std::to_string(n) + "_a";
    case SelectKind::Bonus: return "Image/backgrounds/bg_b" + std::to_string(n) + "_a";
    case SelectKind::Block: return "Image/blockslide/chapter_" + std::to_string(n);
  }
  return {};
}

std::string ChapterKey(SelectKind k, int n) {
  static const char* story[] = {"chapter.c1", "chapter.c2", "chapter.c3", "chapter.c4", "chapter.c5",
                                "chapter.c6", "chapter.c7", "chapter.c8", "chapter.c9"};
  static const char* bonus[] = {"chapter.b1", "chapter.b2", "chapter.b3"};
  static const char* block[] = {"chapter.d1", "chapter.d2", "chapter.d3", "chapter.d4"};
  if (n < 1) return {};
  switch (k) {
    case SelectKind::Story: return n <= 9 ? story[n - 1] : "";
    case SelectKind::Bonus: return n <= 3 ? bonus[n - 1] : "";
    case SelectKind::Block: return n <= 4 ? block[n - 1] : "";
  }
  return {};
}

GameObject* MakePage(Transform* content, int index) {
  GameObject* page = Ui("Page" + std::to_string(index), content, {}, kPageSize);
  return page;
}

// The frame over a page's picture and the ribbon under it with the chapter's name.
void DressPage(Transform* page, const std::string& titleKey) {
  Picture("Frame", page, "Image/menus/page_frame", kArtPos, {1180, 700});
  Image* ribbon = Picture("Ribbon", page, "Image/menus/ribbon", {0, -318}, {860, 120});
  Label("Title", ribbon->transform(), titleKey, 44, {0, 6}, {720, 74});
}

// A page picture that is a button (a chapter), with its lock as its first child.
Button* ChapterCard(Transform* page, const std::string& name, const std::string& art, std::function<void()> onClick) {
  Button* b = PictureButton(name, page, art, kArtPos, kArtSize, std::move(onClick));
  b->interactable = false;
  b->pressedScale = 0.98f;
  b->gameObject()->GetComponent<Image>()->color = Color{0.55f, 0.52f, 0.5f, 1};
  Picture("Lock", b->transform(), "Image/menus/page_lock", {}, kArtSize);
  return b;
}

struct StageGrid {
  GameObject* grid = nullptr;
};

// One stage button: picture, number (child 0), lock (child 1), stars (child 2, when shown).
Button* StageButton(Transform* parent, LobbyManager* lobby, const std::string& code, const std::string& caption,
                    bool captionIsKey, Vector2 pos, Vector2 size, bool stars) {
  Ref<LobbyManager> ref = lobby;
  Button* b = PictureButton("Stage_" + code, parent, "Image/menus/stage_button", pos, size, [ref, code] {
    if (ref) ref->Btn_LoadGame(code);
  });
  b->interactable = false;
  b->gameObject()->GetComponent<Image>()->color = Color{0.55f, 0.52f, 0.5f, 1};
  if (captionIsKey) Label("Number", b->transform(), caption, 30, {0, 62}, {size.x - 30, 96});
  else Plain("Number", b->transform(), caption, 64, {0, 12}, {size.x - 30, 90});
  // On the extra stage the lock sits under its name; elsewhere it covers the number.
  Image* lock = Picture("Lock", b->transform(), "Image/menus/stage_lock", captionIsKey ? Vector2{0, -44} : Vector2{0, 4},
                        {104, 104});
  lobby->LockTargets.push_back(lock);
  if (stars) {
    Image* view = Picture("Stars", b->transform(), "Image/menus/stars_3", {0, -52}, {150, 50}, Color::Clear());
    lobby->starViews.push_back(view);
  }
  return b;
}

void StagePopup(const SceneBase& base, LobbyManager* lobby, SelectKind kind, int n) {
  char letter = Letter(kind);
  PopupPanel* popup = Popup(std::string("StagePopup") + letter + std::to_string(n), base.canvas,
                            "Image/menus/popup_stage", {1240, 820});
  Transform* panel = PanelOf(popup);
  Label("Title", panel, ChapterKey(kind, n), 46, {0, 318}, {860, 80});
  bool extra = kind == SelectKind::Story && n == kStoryChapters;
  float gx = extra ? -110 : 0;
  GameObject* grid = Ui("Stages", panel, {gx, -10}, {900, 560});
  for (int s = 1; s <= kStagesPerChapter; ++s) {
    int col = (s - 1) % 3, row = (s - 1) / 3;
    std::string code = game::FormatStageCode(letter, n, s);
    StageButton(grid->transform(), lobby, code, std::to_string(s), false, {float(col - 1) * 270.0f, float(1 - row) * 190.0f},
                {210, 170}, kind != SelectKind::Block);
  }
  if (extra) {
    // The hidden room after the last stage: "C9S0".
    StageButton(panel, lobby, "C9S0", "select.extra", true, {430, -10}, {250, 250}, false);
  }
  if (kind == SelectKind::Block) {
    auto* pool = grid->AddComponent<ui::DojangPool>();
    pool->finalStageThisChapter = n * kStagesPerChapter;
    pool->dojang = [](Transform* parent) {
      GameObject* o = World::Current().CreateObject("Dojang", parent, true);
      Rt(o)->Anchor({0.5f, 0.5f}, {}, {96, 96});
      Image* img = o->AddComponent<Image>();
      img->SetSprite("Image/menus/dojang");
      img->raycastTarget = false;
      return o;
    };
    auto* sound = grid->AddComponent<AudioSource>();
    sound->clip = "sound/stamp";
    pool->audioSource = sound;
  }
  Ref<LobbyManager> ref = lobby;
  Ref<PopupPanel> self = popup;
  CaptionButton("Btn_Replay", panel, "Image/menus/btn_plate", "select.replay", {-230, -330}, {440, 96}, 34,
                [ref, n] {
                  if (ref) ref->Btn_ChapterAllStrory(n);
                });
  CaptionButton("Btn_Close", panel, "Image/menus/btn_plate", "select.close", {250, -330}, {340, 96}, 34, [self] {
    if (self) self->Hide();
  });
  lobby->uiPopups.push_back(popup);
}

// The prologue or epilogue pop-up of the story player, built hidden over the select; the
// music stops while it plays and starts again when it closes.
story::VideoPopup* VideoPopupOver(Transform* canvas, LobbyManager* lobby, std::string_view movie) {
  story::VideoPopup* popup = story::OpenVideoPopup(canvas, movie);
  popup->onOpened = [] {
    if (auto* m = World::Current().FindObjectOfType<SoundManager>()) m->Btn_PrologueOpen();
  };
  popup->onClosed = [] {
    if (auto* m = World::Current().FindObjectOfType<SoundManager>()) m->Btn_PrologueClose();
  };
  lobby->videoPopups.push_back(popup);
  return popup;
}

void BuildSelect(World& world, const SelectLook& look) {
  SceneBase base = MakeSceneBase(world, Color::Hex(0xf4ead5));
  Transform* canvas = base.canvas;
  base.focus->horizontalArrows = [] { return false; };
  Image* bg = Picture("BackGround", canvas, look.background, {}, {kDesignWidth, kDesignHeight});
  (void)bg;

  GameObject* lobbyObject = world.CreateObject("LobbyManager", canvas, true);
  LobbyManager* lobby = lobbyObject->AddComponent<LobbyManager>();
  lobby->inkLayer = base.overlay;
  for (int i = 0; i < 3; ++i) lobby->starSprits[size_t(i)] = Sprite::Load("Image/menus/stars_" + std::to_string(i + 1));
  lobby->inkPrefab = [](Transform* parent) {
    GameObject* o = World::Current().CreateObject("Ink", parent, true);
    Rt(o)->Anchor({0.5f, 0.5f}, {}, {200, 200});
    Image* img = o->AddComponent<Image>();
    img->SetSprite("Image/menus/ink_0");
    img->raycastTarget = false;
    o->AddComponent<Animator>()->SetController("Anim/menus/ink");
    return o;
  };

  // Pages.
  GameObject* view = Ui("Pages", canvas, {0, -30}, kPageSize);
  auto* snap = view->AddComponent<HorizontalScrollSnap>();
  GameObject* content = Ui("Content", view->transform(), {}, kPageSize);
  snap->content = Rt(content);
  lobby->scrollSnap = snap;
  Ref<LobbyManager> ref = lobby;
  lobby->chapterButtons.resize(size_t(look.chapters));

  auto chapterPage = [&](int page, int n) {
    GameObject* p = MakePage(content->transform(), page);
    std::function<void()> click;
    int c = n - 1;
    if (look.kind == SelectKind::Story) click = [ref, c] { if (ref) ref->Btn_UpdateLobby(c); };
    else if (look.kind == SelectKind::Bonus) click = [ref, c] { if (ref) ref->Btn_UpdateLobbyForBonus(c); };
    else click = [ref, c] { if (ref) ref->Btn_UpdateLobbyForDLC(c); };
    Button* card = ChapterCard(p->transform(), "Chapter" + std::string(1, Letter(look.kind)) + std::to_string(n),
                               ChapterArt(look.kind, n), click);
    lobby->chapterButtons[size_t(c)] = card;
    DressPage(p->transform(), ChapterKey(look.kind, n));
    return p;
  };

  switch (look.kind) {
    case SelectKind::Story: {
      GameObject* pro = MakePage(content->transform(), 0);
      Picture("Art", pro->transform(), "Image/menus/page_prologue", kArtPos, kArtSize);
      DressPage(pro->transform(), "select.prologue");
      // A play button on the picture; the ribbon under it names the page.
      Ref<story::VideoPopup> prologue = VideoPopupOver(base.overlay, lobby, "prologue");
      lobby->pologue = prologue->player;
      PictureButton("Btn_Prologue", pro->transform(), "Image/ui/btn_resume", {0, 50}, {180, 180}, [prologue] {
        if (prologue) prologue->Open();
      });
      for (int n = 1; n <= kStoryChapters; ++n) chapterPage(n, n);
      GameObject* epi = MakePage(content->transform(), kStoryChapters + 1);
      Picture("Art", epi->transform(), "Image/menus/page_epilogue", kArtPos, kArtSize);
      DressPage(epi->transform(), "select.epilogue");
      Ref<story::VideoPopup> epilogue = VideoPopupOver(base.overlay, lobby, "epilogue");
      Button* e = PictureButton("Btn_Epilogue", epi->transform(), "Image/ui/btn_resume", {0, 50}, {180, 180},
                                [epilogue] {
                                  if (epilogue) epilogue->Open();
                                });
      e->interactable = false;
      e->gameObject()->GetComponent<Image>()->color = Color{0.55f, 0.52f, 0.5f, 1};
      // The lock is the button's first child, in front of its caption.
      Picture("Lock", e->transform(), "Image/menus/stage_lock", {0, 0}, {110, 110});
      lobby->epilogue = e->gameObject();
      break;
    }
    case SelectKind::Bonus: {
      GameObject* cover = MakePage(content->transform(), 0);
      Picture("Art", cover->transform(), "Image/menus/page_bonus_cover", kArtPos, kArtSize);
      DressPage(cover->transform(), "select.bonus");
      Ref<Text>* labels[3] = {&lobby->needStarChpater1, &lobby->needStarChpater2, &lobby->needStarChpater3};
      for (int n = 1; n <= kBonusChapters; ++n) {
        GameObject* p = chapterPage(n, n);
        Image* plate = Picture("NeedStars", p->transform(), "Image/menus/need_plate", {0, 50}, {460, 200});
        Label("Caption", plate->transform(), "select.needstars", 30, {0, 42}, {400, 50});
        Picture("Star", plate->transform(), "Image/menus/star_small", {-120, -34}, {70, 70});
        *labels[n - 1] = Plain("Need", plate->transform(), "", 44, {40, -34}, {260, 70});
      }
      break;
    }
    case SelectKind::Block: {
      for (int page = 0; page < kBlockChapters; ++page) chapterPage(page, kBlockChapters - page);
      GameObject* cover = MakePage(content->transform(), kBlockChapters);
      Picture("Art", cover->transform(), "Image/menus/page_block_cover", kArtPos, kArtSize);
      DressPage(cover->transform(), "select.blockslide");
      break;
    }
  }
  // Each chapter's cleared stamp; the lobby shows those whose chapter is won to the end.
  if (look.kind != SelectKind::Block) {
    for (int c = 0; c < look.chapters; ++c) {
      Button* card = lobby->chapterButtons[size_t(c)].get();
      Image* stamp = Picture("ClearStamp", card->transform(), "Image/menus/dojang_clear", {410, -180}, {200, 200},
                             Color::Clear());
      auto* cd = stamp->gameObject()->AddComponent<ui::ClearDojang>();
      cd->renderer = stamp;
      auto* sound = stamp->gameObject()->AddComponent<AudioSource>();
      sound->clip = "sound/stamp";
      cd->audioSource = sound;
      stamp->gameObject()->SetActive(false);
      lobby->clearStamps.push_back(stamp->gameObject());
    }
  }

  // Weather and splashes over the pages (story select).
  if (look.kind == SelectKind::Story) {
    GameObject* weather = Fill("Weather", canvas);
    auto* fx = weather->AddComponent<ui::ChatperFx>();
    fx->horizontalScroll = snap;
    auto layer = [&](const char* name, std::vector<std::string> pics, Vector2 size, int count, float fall, float drift,
                     float spin, float angle) {
      GameObject* o = Fill(name, weather->transform());
      auto* w = o->AddComponent<ui::FallingWeather>();
      w->pictures = std::move(pics);
      w->size = size;
      w->count = count;
      w->fallSpeed = fall;
      w->drift = drift;
      w->spin = spin;
      w->angle = angle;
      o->SetActive(false);
      return o;
    };
    fx->rainFx = layer("RainFx", {"Image/ui/particles/rain_0", "Image/ui/particles/rain_1"}, {16, 64}, 70, 900, 0, 0, 12);
    fx->snowFx = layer("SnowFx", {"Image/ui/particles/snow_0", "Image/ui/particles/snow_1", "Image/ui/particles/snow_2"},
                       {30, 30}, 60, 90, 40, 40, 0);
    fx->sakuraFx = layer("SakuraFx", {"Image/blockslide/petal_0", "Image/blockslide/petal_1", "Image/blockslide/petal_2"}, {40, 40}, 40, 110, 60, 90, 0);
    for (int i = 0; i < 5; ++i) {
      Image* b = Picture("Blood" + std::to_string(i), weather->transform(), "Image/menus/blood_" + std::to_string(i), {},
                         {420, 420});
      b->gameObject()->AddComponent<Animator>()->SetController("Anim/menus/blood_" + std::to_string(i));
      b->gameObject()->AddComponent<ui::Blood>()->chatperFx = fx;
      b->gameObject()->SetActive(false);
      fx->bloodfxlist.push_back(b->gameObject());
    }
    auto* splash = weather->AddComponent<AudioSource>();
    splash->clip = "sound/ink_splash";
    fx->splashSound = splash;
    for (auto& b : lobby->chapterButtons) fx->chapterButtons.push_back(b);
  }

  // Chrome: header, back, counter, arrows.
  Image* header = Picture("Header", canvas, "Image/menus/ribbon", {0, 470}, {760, 110});
  Label("Title", header->transform(), look.header, 46, {0, 6}, {620, 74});
  PictureButton("Btn_BackToMainmenu", canvas, "Image/menus/btn_home", {-840, 462}, {130, 130},
                [ref] { if (ref) ref->Btn_BackToMainmenu(); });
  Image* counter = Picture("StarCounter", canvas, "Image/menus/counter_plate", {730, 466}, {400, 112});
  if (look.kind == SelectKind::Block) {
    Label("Caption", counter->transform(), "select.cleared", 26, {-40, 24}, {300, 40});
    lobby->txtStarCount = Plain("txtStarCount", counter->transform(), "", 44, {-40, -20}, {300, 56});
    Picture("Stamp", counter->transform(), "Image/menus/dojang", {140, 0}, {80, 80});
  } else {
    Picture("Star", counter->transform(), "Image/menus/star_small", {-128, 0}, {78, 78});
    lobby->txtStarCount = Plain("txtStarCount", counter->transform(), "", 44, {40, 0}, {260, 70});
  }
  Button* prev = PictureButton("Btn_Prev", canvas, "Image/menus/arrow_left", {-870, -30}, {120, 210}, nullptr);
  Button* next = PictureButton("Btn_Next", canvas, "Image/menus/arrow_right", {870, -30}, {120, 210}, nullptr);
  snap->prevButton = prev;
  snap->nextButton = next;
  lobby->prevButton = prev;
  lobby->nextButton = next;

  for (int n = 1; n <= look.chapters; ++n) StagePopup(base, lobby, look.kind, n);
}

}  // namespace

void BuildStorySelect(World& world) { BuildSelect(world, kLooks[0]); }
void BuildBonusSelect(World& world) { BuildSelect(world, kLooks[1]); }
void BuildBlockSelect(World& world) { BuildSelect(world, kLooks[2]); }

}  // namespace tisa::menus
