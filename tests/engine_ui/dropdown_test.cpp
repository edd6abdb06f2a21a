#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/check_image.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace tisa::engine;
using namespace tisa::engine::testing;

namespace {

struct DropdownScene {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* object;
  Dropdown* dropdown;
  Text* caption;
  Button* behind;  // a button the list covers
  std::vector<int> changes;
  int behindClicks = 0;

  explicit DropdownScene(Vector2 position = {0, 200}) {
    behind = MakeBox(world, "Behind", canvas, {position.x, position.y - 150}, {300, 60})->AddComponent<Button>();
    behind->AddListener([this] { ++behindClicks; });
    object = MakeBox(world, "Resolution", canvas, position, {300, 60});
    dropdown = object->AddComponent<Dropdown>();
    GameObject* label = world.CreateObject("Caption", object->transform(), true);
    label->rectTransform()->Stretch();
    caption = label->AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->options = {"1280 x 720", "1600 x 900", "1920 x 1080", "3840 x 2160"};
    dropdown->SetValueWithoutNotify(2);
    dropdown->onValueChanged.push_back([this](int v) { changes.push_back(v); });
    Frames(world);
  }
  void Open() { Click(world, ScreenCentre(object)); }
};

}  // namespace

TEST(Dropdown, ChoosingAnOptionSetsTheValueTellsTheHandlersAndCloses) {
  DropdownScene s;
  EXPECT_EQ(s.caption->text(), "1920 x 1080");
  s.Open();
  ASSERT_TRUE(s.dropdown->IsExpanded());
  ASSERT_EQ(s.dropdown->itemButtons().size(), 4u);
  // The current option carries the mark; the list opens below the control.
  GameObject* current = s.dropdown->itemButtons()[2]->gameObject();
  EXPECT_TRUE(current->GetComponentInChildren<CheckImage>()->isChecked());
  EXPECT_FALSE(s.dropdown->itemButtons()[0]->gameObject()->GetComponentInChildren<CheckImage>()->isChecked());
  // Screen y grows upwards, so a smaller y means lower down.
  EXPECT_LT(ScreenCentre(s.dropdown->itemButtons()[0]->gameObject()).y, ScreenCentre(s.object).y);

  Click(s.world, ScreenCentre(s.dropdown->itemButtons()[0]->gameObject()));
  EXPECT_EQ(s.dropdown->value(), 0);
  EXPECT_EQ(s.changes, (std::vector<int>{0}));
  EXPECT_EQ(s.caption->text(), "1280 x 720");
  EXPECT_FALSE(s.dropdown->IsExpanded());
  EXPECT_EQ(s.world.Find("Dropdown List"), nullptr);
  EXPECT_EQ(s.world.Find("Dropdown Blocker"), nullptr);
  EXPECT_EQ(s.behindClicks, 0);
}

TEST(Dropdown, AClickOutsideClosesWithoutAChangeOrPressingWhatIsThere) {
  DropdownScene s;
  s.Open();
  // With the button's middle at y 590, this point is at y 190.
  Click(s.world, ScreenCentre(s.behind->gameObject()) + Vector2{0, -400});
  EXPECT_FALSE(s.dropdown->IsExpanded());
  s.Open();
  Click(s.world, {100, 1000});  // far away on the blocker
  EXPECT_FALSE(s.dropdown->IsExpanded());
  EXPECT_TRUE(s.changes.empty());
  EXPECT_EQ(s.dropdown->value(), 2);
  Click(s.world, ScreenCentre(s.behind->gameObject()));  // closed: the button works again
  EXPECT_EQ(s.behindClicks, 1);
  s.Open();
  s.Open();  // a second click on the control lands on the blocker and closes
  EXPECT_FALSE(s.dropdown->IsExpanded());
}

TEST(Dropdown, ValuesStayInsideTheOptionsAndOnlyChangesAreTold) {
  DropdownScene s;
  // 9 is clamped to the last index, 3, and -4 to 0, so the handlers hear 3 and 0. The silent set
  // to 1 still updates the caption.
  s.dropdown->SetValue(9);
  s.dropdown->SetValue(3);   // already 3 after clamping
  s.dropdown->SetValue(-4);
  s.dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(s.changes, (std::vector<int>{3, 0}));
  EXPECT_EQ(s.dropdown->value(), 1);
  EXPECT_EQ(s.caption->text(), "1600 x 900");
  // With no options left, the value falls back to 0 and the caption is emptied.
  s.dropdown->ClearOptions();
  EXPECT_EQ(s.dropdown->value(), 0);
  EXPECT_EQ(s.caption->text(), "");
}

TEST(Dropdown, NearTheBottomTheListOpensAboveAndHidingTheControlClosesIt) {
  // The control's middle is at screen y 60 and it is 60 high, which leaves only 30 px beneath it
  // for the list.
  DropdownScene s({0, -480});
  s.Open();
  ASSERT_TRUE(s.dropdown->IsExpanded());
  EXPECT_GT(ScreenCentre(s.dropdown->itemButtons()[3]->gameObject()).y, ScreenCentre(s.object).y);
  s.object->SetActive(false);
  EXPECT_FALSE(s.dropdown->IsExpanded());
  // The control reports itself closed at once, but the list object is looked for only after frames
  // have run.
  Frames(s.world);
  EXPECT_EQ(s.world.Find("Dropdown List"), nullptr);
}
