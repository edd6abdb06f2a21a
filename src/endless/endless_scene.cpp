#include "endless/endless_scene.h"

#include "engine/scene/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "endless/endless_play.h"
#include "ui/ingame_ui.h"

namespace tisa::endless {

using namespace engine;

EndlessPlay* BuildEndlessScene(World& world, const ui::BoardBuilder& boardBuilder) {
  ui::IngameUI* ui = ui::BuildPlayedBoardScene(world, boardBuilder);
  GameObject* root = ui->gameObject();
  const Color ink = Color::Hex(0x3b2a1e);

  // The time bar, top middle between the stars and the buttons.
  GameObject* bar = MakeRect(root, "TimeBar", Box::Anchored({0.5f, 1}, {170, -26}, {860, 96}));
  bar->transform()->SetSiblingIndex(1);  // under the pop-ups
  MakeImage(bar, "Trough", Box::Fill(), "Image/endless/bar_trough");
  Image* fill = MakeImage(bar, "Fill", Box::Fill(), "Image/endless/bar_fill");
  fill->type = Image::Type::Filled;
  fill->fillAmount = 1.0f;  // a stage starts with a full bar: about 20 s without moves
  fill->raycastTarget = false;
  MakeImage(bar, "Frame", Box::Fill(), "Image/endless/bar_frame")->raycastTarget = false;
  // The words under the bar sit on a paper band, readable over any background.
  MakePanel(bar, "LabelBand", Box::Anchored({0.5f, 0}, {0, -44}, {860, 44}), Color{0.98f, 0.95f, 0.88f, 0.9f})->raycastTarget = false;
  MakeLocalizedLabel(bar, "TimeLabel", Box::Anchored({0, 0}, {16, -44}, {200, 40}), "endless.time",
                     {.size = 26, .color = ink, .alignment = Text::Anchor::MiddleLeft, .wrap = false});
  Text* code = MakeLabel(bar, "StageCode", Box::Anchored({0.5f, 0}, {0, -44}, {200, 40}), "",
                         {.size = 28, .color = ink, .wrap = false});
  MakeLocalizedLabel(bar, "ClearedLabel", Box::Anchored({1, 0}, {-86, -44}, {300, 40}), "endless.cleared",
                     {.size = 26, .color = ink, .alignment = Text::Anchor::MiddleRight, .wrap = false});
  Text* cleared = MakeLabel(bar, "ClearedCount", Box::Anchored({1, 0}, {-16, -44}, {60, 40}), "0",
                            {.size = 30, .color = ink, .alignment = Text::Anchor::MiddleRight, .wrap = false});

  auto* play = root->AddComponent<EndlessPlay>();
  play->background = fill;
  play->ui = ui;
  play->stageLabel = code;
  play->clearedLabel = cleared;
  return play;
}

}  // namespace tisa::endless
