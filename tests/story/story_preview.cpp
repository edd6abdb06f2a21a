// Writes screenshots of the story's screens for looking at (not a test):
//   story_preview OUT_DIR [WxH]
// the player mid-line in several languages, both win pop-ups, and the prologue and epilogue
// pop-ups mid-subtitle. The pop-ups play Movie/prologue and Movie/epilogue from
// TISA_PREVIEW_VIDEO_ROOT when it is set (a resource folder holding stand-in videos);
// TISA_PREVIEW_RESOURCES replaces the resource folder of every screen (art not yet merged).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/resources.h"
#include "story/video_popup.h"
#include "story_support.h"

using namespace story_test;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: story_preview OUT_DIR [WxH]\n");
    return 2;
  }
  std::string out = argv[1];
  int width = 1920, height = 1080;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);
  auto shot = [&](tisa::testing::Harness& h, const std::string& name) {
    h.Screenshot(out + "/" + name + ".png");
    std::printf("%s/%s.png\n", out.c_str(), name.c_str());
  };
  const char* resources = std::getenv("TISA_PREVIEW_RESOURCES");
  auto useResources = [&] {
    if (resources) tisa::engine::SetResourceRoot(resources);
  };
  auto options = [&](const char* lang) {
    auto o = Options(lang);
    o.width = width;
    o.height = height;
    return o;
  };

  for (const char* lang : {"eng", "jap", "rus", "kor", "chis", "deu", "fre", "vie", "esp", "chit"}) {
    tisa::testing::Harness h(options(lang));
    useResources();
    tisa::game::Manager::Instance()->LoadGame(lang == std::string("eng") ? "C7S1" : "C1S1");
    h.Step(3);
    for (int i = 0; i < 3; ++i) {
      h.RunUntil([&] {
        auto* ctrl = h.world().FindObjectOfType<tisa::story::StorySceneCtrl>();
        return !ctrl || ctrl->subTitleBG->fillAmount == 1.0f;
      });
      h.Click("StoryArea");
      h.Step(2);
    }
    h.Step(10);  // the box half unrolled
    shot(h, std::string("player_") + lang);
  }
  {
    tisa::testing::Harness h(options("eng"));
    useResources();
    auto* m = tisa::game::Manager::Instance();
    m->LoadGame("C1S9");
    m->ClearGame();
    m->starCount = 2;
    h.Step(2);
    auto* ctrl = h.world().FindObjectOfType<tisa::story::StorySceneCtrl>();
    if (ctrl) ctrl->Btn_Skip();
    h.Step(30);
    shot(h, "win_popup_story");
  }
  {
    tisa::testing::Harness h(options("eng"));
    useResources();
    auto* m = tisa::game::Manager::Instance();
    m->LoadGame("D1S9");
    m->ClearGame();
    h.Step(3);
    if (auto* ctrl = h.world().FindObjectOfType<tisa::story::StorySceneCtrl>()) ctrl->Btn_Skip();
    h.Step(30);
    shot(h, "win_popup_blockslide");
  }
  const char* root = std::getenv("TISA_PREVIEW_VIDEO_ROOT");
  for (const char* movie : {"prologue", "epilogue"})
    for (const char* lang : {"kor", "eng", "rus", "jap"}) {
      tisa::testing::Harness h(options(lang));
      auto previous = tisa::engine::ResourceRoot();
      if (root) tisa::engine::SetResourceRoot(root);
      tisa::game::Manager::Instance()->lang = lang;
      auto* popup = tisa::story::OpenVideoPopup(h.Find("Canvas"), movie);
      h.Step(1);
      popup->Open();
      h.RunUntil([&] { return !popup->panel->IsVisible() || popup->player->time() >= 10.0; }, 900);
      shot(h, std::string(movie) + "_" + lang);
      tisa::engine::SetResourceRoot(previous);
    }
  return 0;
}
