// menus_tour OUT_DIR [LANG] [WxH]: writes a screenshot of every menu, page and pop-up, the
// way a player reaches them, into OUT_DIR (for looking at; nothing is committed).
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/ui/page_scroller.h"
#include "engine/ui/popup_panel.h"
#include "engine/platform/settings_store.h"
#include "game/manager.h"
#include "game/save_file.h"
#include "harness/harness.h"
#include "menus/lobby_manager.h"
#include "menus/main_menu.h"

using namespace tisa;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: menus_tour OUT_DIR [LANG] [WxH]\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  testing::HarnessOptions o;
  o.lang = argc > 2 ? argv[2] : "eng";
  if (argc > 3) std::sscanf(argv[3], "%dx%d", &o.width, &o.height);
  // A save half way through the story, so that locked and open pages both show.
  o.dataDir = testing::FreshFolder("tour");
  game::UserData d = game::UserData::NewRecord();
  d.clearStage = "C8S4";
  for (int c = 0; c < 7; ++c)
    for (auto& s : d.chapterList[size_t(c)].stageList) s.starCount = 1 + (c % 3);
  for (int s = 0; s < 3; ++s) d.chapterList[7].stageList[size_t(s)].starCount = 3;
  d.clearBonus = "B1S3";
  d.bonusChapterList[0].stageList[0].starCount = 3;
  d.bonusChapterList[0].stageList[1].starCount = 2;
  d.currentDLCStage = 12;
  game::SaveFile(o.dataDir).Save(d);
  o.scene = "02.MainMenu";
  testing::Harness h(o);
  if (!h.ok()) return 1;
  int n = 0;
  auto shot = [&](const std::string& name) {
    int k = n++;
    char number[8];
    std::snprintf(number, sizeof number, "%02d", k);
    std::string file = (out / (std::string(number) + "_" + name + ".png")).string();
    h.Screenshot(file);
    std::printf("%s\n", file.c_str());
  };
  h.Step(60);
  shot("menu_first_run");
  engine::PlayerPrefs::SetString("isFirstPlay", "false");
  h.LoadScene("02.MainMenu");
  h.Step(60);
  shot("menu");
  auto* m = h.world().FindObjectOfType<menus::MainMenu>();
  auto popup = [&](engine::PopupPanel* p, const std::string& name) {
    if (!p) return;
    p->Show();
    h.Step(30);
    shot(name);
    p->Hide();
    h.Step(30);
  };
  popup(m->popups[0].get(), "settings");
  popup(m->popups[1].get(), "paper_boxes");
  popup(m->popups[2].get(), "controls");
  m->popups[3]->Show();
  h.Click("Btn_Credits");
  h.Step(30);
  shot("credits");
  h.Click("Btn_Close");
  h.Step(30);
  m->ShowGallaryPopup();
  h.Step(30);
  shot("gallery_pictures");
  h.Click("Illust_c1room");
  h.Step(30);
  shot("gallery_viewer");
  h.Click("Btn_Close");
  h.Step(30);
  m->Btn_StoryPop();
  h.Step(10);
  shot("gallery_stories");
  m->gallaryPopup->Hide();
  h.Step(30);
  popup(m->areYouQuit.get(), "quit");
  // How long each menu takes to open: the frame that changes scene and the next one (its
  // first frame, Awake to Start).
  for (const char* scene : {"02.MainMenu", "04.SelectChapter", "10.SelectBonus", "09.DLCSelectChapter", "03.LoadingScene"}) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
      h.LoadScene("12.LoadingAsync");
      h.Step(3);
      auto t0 = std::chrono::steady_clock::now();
      h.LoadScene(scene);
      h.Step(1);
      best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::printf("open %s: %.1f ms (fastest of 5)\n", scene, best);
  }
  h.LoadScene("02.MainMenu");
  h.Step(30);
  m = h.world().FindObjectOfType<menus::MainMenu>();
  for (const char* scene : {"03.LoadingScene", "07.DLCLoadingScene1", "11.LoadingSceneBonus", "12.LoadingAsync"}) {
    h.LoadScene(scene);
    h.Step(50);
    shot(std::string("loading_") + scene);
  }
  for (const char* scene : {"04.SelectChapter", "10.SelectBonus", "09.DLCSelectChapter"}) {
    h.LoadScene(scene);
    h.Step(5);
    auto* lobby = h.world().FindObjectOfType<menus::LobbyManager>();
    h.RunUntil([&] { return lobby->scrolled(); }, 900);
    h.Step(30);
    if (lobby->kind() == menus::SelectKind::Story && !lobby->videoPopups.empty()) {
      lobby->scrollSnap->JumpToScreen(0);
      h.Step(5);
      lobby->videoPopups[0]->Open();
      h.Step(90);
      shot("prologue_popup");
      lobby->videoPopups[0]->Close();
      h.Step(30);
    }
    int pages = lobby->scrollSnap->pageCount();
    for (int p = 0; p < pages; ++p) {
      lobby->scrollSnap->JumpToScreen(p);
      h.Step(40);
      shot(std::string(scene) + "_page" + std::to_string(p));
    }
    for (size_t c = 0; c < lobby->uiPopups.size(); ++c) {
      lobby->scrollSnap->JumpToScreen(lobby->kind() == menus::SelectKind::Block ? 3 - int(c) : int(c) + 1);
      h.Step(5);
      if (lobby->kind() == menus::SelectKind::Story) lobby->Btn_UpdateLobby(int(c));
      else if (lobby->kind() == menus::SelectKind::Bonus) lobby->Btn_UpdateLobbyForBonus(int(c));
      else lobby->Btn_UpdateLobbyForDLC(int(c));
      h.Step(60);
      shot(std::string(scene) + "_stages" + std::to_string(c + 1));
      lobby->uiPopups[c]->Hide();
      h.Step(20);
    }
  }
  return 0;
}
