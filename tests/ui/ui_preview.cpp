// ui_preview OUT_DIR [LANG] [WxH] [--real]: screenshots of every screen of the in-game
// interface over the stand-in board (with --real, over the real board when it is built) (the counter at 25, 9 and 0, each pop-up, the speed button's three
// states and the bubble, a hint arrow, the hint's "no way out", the lesson panel, and the
// endless bar full, half and empty), for looking at; nothing is checked.

#include <cstdio>
#include <string>

#include "endless/endless_play.h"
#include "endless/endless_scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/image.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "harness/harness.h"
#include "stand_in_board.h"
#include "ui/board_hint.h"
#include "ui/ingame_ui.h"
#include "ui/played_board.h"
#include "ui_world.h"
#ifdef TISA_WITH_BOARD
#include <filesystem>
#include "engine/core/resources.h"
#include "ui/board_scenes.h"
#endif

using namespace tisa;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ui_preview OUT_DIR [LANG] [WxH]\n");
    return 2;
  }
  std::string out = argv[1];
  std::string lang = argc > 2 ? argv[2] : "eng";
  int width = 1920, height = 1080;
  if (argc > 3) std::sscanf(argv[3], "%dx%d", &width, &height);
  bool real = argc > 4 && std::string(argv[4]) == "--real";
  std::string fixture = "walk_three.xml";
#ifdef TISA_WITH_BOARD
  // The real board reads its maps from XML/CODE: a resource folder with the fixtures there.
  namespace fs = std::filesystem;
  fs::path res = fs::path(TISA_TEST_TMP) / "ui-preview-resources";
  if (real) {
    fs::remove_all(res);
    fs::create_directories(res / "XML");
    for (const auto& entry : fs::directory_iterator(TISA_RESOURCE_DIR))
      if (entry.path().filename() != "XML") fs::create_symlink(entry.path(), res / entry.path().filename());
    const std::pair<const char*, const char*> maps[] = {
        {"C3S4", "walk_three.xml"}, {"C3S7", "little_wall_one_move.xml"}, {"C3S6", "boxed_in_unsolvable.xml"},
        {"C1S1", "walk_three.xml"}, {"C5S2", "walk_three.xml"}};
    for (auto [code, file] : maps) fs::copy_file(ui::test::Fixture(file), res / "XML" / (std::string(code) + ".xml"));
    engine::SetResourceRoot(res);
  }
#endif
  testing::Harness h({.scene = "02.MainMenu", .lang = lang, .width = width, .height = height});
  if (!h.ok()) return 1;
  ui::BoardBuilder board = [&fixture](engine::World& w) -> board::BoardPort* {
    return ui::test::StandInBoard::Build(w, ui::test::StandInBoard::Load(ui::test::Fixture(fixture)));
  };
  auto* registry = h.world().sceneRegistry();
  registry->Register(std::string(game::scene::TestSceneKo), [board](engine::World& w) { ui::BuildPlayedBoardScene(w, board); });
  registry->Register(std::string(game::scene::TestScenePa), [board](engine::World& w) { endless::BuildEndlessScene(w, board); });
#ifdef TISA_WITH_BOARD
  if (real) {
    registry->Register(std::string(game::scene::TestSceneKo), ui::BuildGameBoardScene);
    registry->Register(std::string(game::scene::TestScenePa), endless::BuildGameEndlessScene);
  }
#endif
  const char* lost = real ? "C3S6" : "C3S4";
  const char* wall = real ? "C3S7" : "C3S4";
  game::Manager* manager = game::Manager::Instance();
  std::string prefix = out + "/" + (real ? "real_" : "") + lang + "_" + std::to_string(width) + "x" + std::to_string(height) + "_";
  auto shot = [&](const std::string& name) {
    h.Step(2);
    std::string file = prefix + name + ".png";
    if (!h.Screenshot(file)) std::fprintf(stderr, "could not write %s\n", file.c_str());
  };
  auto ui = [&] { return h.world().FindObjectOfType<ui::IngameUI>(); };
  auto start = [&](const char* stage, const char* with) {
    fixture = with;
    manager->LoadGame(stage);
    h.Step(real ? 100 : 30);
  };

  start("C3S4", "walk_three.xml");
  for (int count : {25, 9, 0}) {
    manager->uiCount = count;
    ui()->SetScore();
    shot("counter_" + std::to_string(count));
  }
  for (int press = 1; press <= 3; ++press) {
    ui()->Btn_SpeedToggle();
    h.Step(20);
    shot("speed_" + std::to_string(press));
  }
  for (int press = 4; press <= 7; ++press) ui()->Btn_SpeedToggle();
  shot("bubble");
  ui()->ILoveGame();
  ui()->Btn_Pause();
  h.Step(20);
  shot("pause");
  ui()->Btn_Controls();
  h.Step(20);
  shot("controls");
  ui()->Btn_Resume();
  h.Step(20);
  auto* hint = h.world().FindObjectOfType<ui::BoardHint>();
  hint->Btn_Hint();
  h.RunUntil([&] { return hint->answer() != ui::BoardHint::Answer::Searching; }, 600);
  shot("hint_arrow");
  ui()->hintsUsed = 1;
  manager->ClearGame();
  h.Step(20);
  shot("win");

  start(wall, "little_wall_one_move.xml");
  hint = h.world().FindObjectOfType<ui::BoardHint>();
  hint->Btn_Hint();
  h.RunUntil([&] { return hint->answer() != ui::BoardHint::Answer::Searching; }, 600);
  shot("hint_double");

  start(lost, "boxed_in_unsolvable.xml");
  hint = h.world().FindObjectOfType<ui::BoardHint>();
  hint->Btn_Hint();
  h.RunUntil([&] { return hint->answer() != ui::BoardHint::Answer::Searching; }, 600);
  shot("hint_noway");
  manager->gameOver();
  h.Step(20);
  shot("lose");

  fixture = "walk_three.xml";
  manager->currentStage = "C1S1";
  h.LoadScene(game::scene::TestSceneKo);
  h.Step(real ? 100 : 30);
  shot("lesson_c1s1");

  manager->currentStage = "C5S2";
  h.LoadScene(game::scene::TestScenePa);
  h.Step(real ? 100 : 5);
  shot("endless_full");
  auto* play = h.world().FindObjectOfType<endless::EndlessPlay>();
  play->amount = 0.5f;
  h.Step(8);
  shot("endless_half");
  play->amount = 0.004f;
  h.Step(8);
  shot("endless_empty");
  return 0;
}
