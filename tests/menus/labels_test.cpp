#include <gtest/gtest.h>

#include <set>

#include "engine/ui/localization.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/text.h"
#include "game/language.h"
#include "harness/harness.h"
#include "menus/menu_kit.h"

using namespace tisa;
using tisa::testing::Harness;
using tisa::testing::HarnessOptions;

// Every word of every menu, in all ten languages, fits the box it is drawn in: its longest
// line is no wider than the box and all its lines are no taller (a label may shrink its font
// to 70 % to fit, no further).
TEST(Labels, EveryMenuWordFitsItsBoxInEveryLanguage) {
  HarnessOptions o;
  o.scene = "02.MainMenu";
  Harness h(o);
  ASSERT_TRUE(h.ok());
  std::set<std::string> faults;  // one line per label and language, however many copies
  int checked = 0;
  for (const char* scene : {"02.MainMenu", "04.SelectChapter", "10.SelectBonus", "09.DLCSelectChapter", "03.LoadingScene"}) {
    h.LoadScene(scene);
    std::vector<engine::LocalizedText*> labels;
    for (engine::GameObject* root : h.world().RootObjects())
      for (auto* l : root->GetComponentsInChildren<engine::LocalizedText>(true)) labels.push_back(l);
    ASSERT_FALSE(labels.empty()) << scene;
    for (std::string_view language : game::kLangNames) {
      engine::Localization::Shared().SetLanguage(language);
      for (engine::LocalizedText* l : labels) {
        l->Refresh();
        if (auto* fit = l->gameObject()->GetComponent<menus::kit::FitText>()) fit->Fit();
        auto* t = l->gameObject()->GetComponent<engine::Text>();
        auto* rt = dynamic_cast<engine::RectTransform*>(l->transform());
        if (!t || !rt || t->text().empty()) continue;
        engine::Vector2 need = t->PreferredSize();
        engine::Vector2 box = rt->rect().size();
        ++checked;
        if (need.x > box.x + 2 || need.y > box.y + 2)
          faults.insert(std::string(scene) + " " + l->gameObject()->name() + " [" + l->key + "] in " +
                           std::string(language) + ": needs " + std::to_string(int(need.x)) + " x " +
                           std::to_string(int(need.y)) + ", box " + std::to_string(int(box.x)) + " x " +
                           std::to_string(int(box.y)));
      }
    }
  }
  engine::Localization::Shared().SetLanguage("English");
  EXPECT_GT(checked, 1000);
  for (const auto& f : faults) ADD_FAILURE() << f;
}
