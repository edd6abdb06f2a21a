#pragma once
// The picture tables the board dresses rooms from (paths of pictures and controllers).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"

namespace tisa::board {

class SpriteDataBase : public engine::Component {
 public:
  using Sprites = std::vector<engine::SpritePtr>;
  Sprites wall;
  Sprites linkFirstUp, linkFirstLeft, linkFirstDown, linkSecondUp, linkSecondRight, linkSecondDown;
  Sprites xWall;
  Sprites cloudWall;
  std::vector<std::string> CloudWallAnimatorControllers;
  engine::SpritePtr stickedupRightOpen, upRightOpen, oneWayUpRightOpen;
  engine::SpritePtr upDown, stickedUpDown, oneWayUpDown;
  engine::SpritePtr stickedWall, onwayWall;
  engine::SpritePtr linkedWall;
  Sprites backgrounds;
  // The first background of a stage's chapter ("C7S4": chapter 7's), or null.
  engine::SpritePtr BackgroundOf(std::string_view stageCode) const;
  engine::Template rainParticle, snowParticle;
  engine::Ref<engine::GameObject> loadingScreen;

  // Fills every slot with the game's pictures.
  void LoadDefaults();
  // The picture paths of every slot, for preparing them ahead.
  std::vector<std::string> AllPicturePaths() const;
};

}  // namespace tisa::board
