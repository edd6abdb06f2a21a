#pragma once
// Builds the block-slide board from the stage file "XML/" + stage code: every file goes
// through the rules model's reader first, so a file the model refuses is refused here with
// the model's message (logged, shown a moment, then back to the chapter select after 1.5 s).
// Then the pieces are made from the templates, sized to the cells, and the window fitted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "puzzle/block_stage.h"

namespace tisa::engine {
class SpriteRenderer;
class Text;
}  // namespace tisa::engine

namespace tisa::blockslide {

class DLCBlock;
class DLCGameData;
class DLCGoal;

class DLCMapBuilder : public engine::Component {
 public:
  // Where stage files come from; tests point it at their own folder. Returns the text of
  // the file for a stage code, or nothing when there is none.
  using StageSource = std::function<std::optional<std::string>(const std::string& code)>;
  static void SetStageSource(StageSource source);
  static std::optional<std::string> ReadStage(const std::string& code);

  DLCMapBuilder();

  // Templates: each returns its piece's block (the player's, her holder; the goal's, its
  // marker). Copies are named "Name(Clone)"; a cloud is "Cloud(Clone)".
  engine::Prefab<DLCBlock> horizontal2, horizontal3, horizontal4;
  engine::Prefab<DLCBlock> vertical2, vertical3, vertical4;
  engine::Prefab<DLCBlock> squreBlock, room, cloud;
  engine::Prefab<engine::Transform> player;
  engine::Prefab<DLCGoal> goal;
  engine::Ref<engine::SpriteRenderer> gameWindow;
  engine::Ref<DLCGameData> dLCGameData;
  engine::Ref<engine::SpriteRenderer> img, pauseImg;
  std::vector<engine::SpritePtr> mapArray;
  bool istest = false;
  std::string testStage = "D1S1";
  pugi::xml_document xmlDoc;
  int mapX = 0, mapY = 0;
  float tScaleX = 0;

  // The tray under the grid (ground of every cell, a frame round the board); optional.
  engine::SpritePtr trayCell, traySide, trayCorner;

  // Shown when the file cannot be played; its label gets the reason.
  engine::Ref<engine::GameObject> notice;
  engine::Ref<engine::Text> noticeText;

  void Start() override;
  void BuildStage();

  bool built() const { return built_; }
  const std::string& error() const { return error_; }
  // The stage as the rules model read it (valid once built).
  const puzzle::BlockStage& model() const { return model_; }

 private:
  bool LoadXML(const std::string& fname);
  void Refuse(const std::string& why);
  void ReturnToSelect();
  void SetMapRange();
  void GenerateRoom();
  void SetRoom(const pugi::xml_node& map);
  void SetEmpty();
  void LayTray();
  void CalculateBlockSize(engine::GameObject* piece, float w, float h);
  void Calculate2(engine::GameObject* piece, int n);
  void Calculate3(engine::GameObject* piece, int n);
  void WindowResize();
  void D4S2ReSize();
  template <class T>
  engine::GameObject* Make(const engine::Prefab<T>& t, engine::Transform* parent) {
    T* made = t ? t.Instantiate(parent) : nullptr;
    return made ? made->gameObject() : nullptr;
  }
  engine::Transform* BoardRoot() const;

  bool built_ = false;
  std::string error_;
  puzzle::BlockStage model_;
};

}  // namespace tisa::blockslide
