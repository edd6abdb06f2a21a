#include "board/sprite_data_base.h"

#include <cctype>

namespace tisa::board {
using namespace engine;

namespace {
SpritePtr Pic(const std::string& name) { return Sprite::Load("Image/board/" + name); }
SpriteDataBase::Sprites Pair(const std::string& stem) { return {Pic(stem + "_0"), Pic(stem + "_1")}; }
}  // namespace

void SpriteDataBase::LoadDefaults() {
  wall = Pair("wall");
  linkFirstUp = Pair("link_first_up");
  linkFirstLeft = Pair("link_first_left");
  linkFirstDown = Pair("link_first_down");
  linkSecondUp = Pair("link_second_up");
  linkSecondRight = Pair("link_second_right");
  linkSecondDown = Pair("link_second_down");
  xWall = Pair("x_wall");
  cloudWall = Pair("cloud");
  CloudWallAnimatorControllers = {"Anim/board/cloud_0", "Anim/board/cloud_1"};
  stickedupRightOpen = Pic("sticked_up_right_open");
  upRightOpen = Pic("up_right_open");
  oneWayUpRightOpen = Pic("oneway_up_right_open");
  upDown = Pic("up_down");
  stickedUpDown = Pic("sticked_up_down");
  oneWayUpDown = Pic("oneway_up_down");
  stickedWall = Pic("sticked_wall");
  onwayWall = Pic("oneway_wall");
  linkedWall = Pic("linked_wall");
  backgrounds.clear();
  // Story chapters 1-9 at entries 0-8, bonus chapters 1-3 at 9-11, then the variants that a
  // lost star steps to by name.
  for (int c = 1; c <= 9; ++c) backgrounds.push_back(Sprite::Load("Image/backgrounds/bg_c" + std::to_string(c) + "_a"));
  for (int b = 1; b <= 3; ++b) backgrounds.push_back(Sprite::Load("Image/backgrounds/bg_b" + std::to_string(b) + "_a"));
  for (const char* v : {"_b", "_c"}) {
    for (int c = 1; c <= 9; ++c) backgrounds.push_back(Sprite::Load("Image/backgrounds/bg_c" + std::to_string(c) + v));
    for (int b = 1; b <= 3; ++b) backgrounds.push_back(Sprite::Load("Image/backgrounds/bg_b" + std::to_string(b) + v));
  }
}

engine::SpritePtr SpriteDataBase::BackgroundOf(std::string_view stageCode) const {
  if (stageCode.size() < 2 || !std::isdigit(static_cast<unsigned char>(stageCode[1]))) return nullptr;
  int d = stageCode[1] - '0';
  char kind = char(std::toupper(static_cast<unsigned char>(stageCode[0])));
  int entry = kind == 'C' ? d - 1 : kind == 'B' ? d + 8 : d;
  return entry >= 0 && entry < int(backgrounds.size()) ? backgrounds[size_t(entry)] : nullptr;
}

std::vector<std::string> SpriteDataBase::AllPicturePaths() const {
  std::vector<std::string> out;
  auto add = [&](const SpritePtr& s) {
    if (s) out.push_back(s->path());
  };
  for (const Sprites* table : {&wall, &linkFirstUp, &linkFirstLeft, &linkFirstDown, &linkSecondUp, &linkSecondRight,
                               &linkSecondDown, &xWall, &cloudWall})
    for (const SpritePtr& s : *table) add(s);
  for (const SpritePtr& s : {stickedupRightOpen, upRightOpen, oneWayUpRightOpen, upDown, stickedUpDown, oneWayUpDown,
                             stickedWall, onwayWall})
    add(s);
  return out;
}

}  // namespace tisa::board
