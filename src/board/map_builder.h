#pragma once
// The board builder: reads the stage map and turns it into a grid of rooms on screen,
// locks the goal, marks the border, fades the loading cover out, and one second later
// asks every room to derive its state.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/scene/prefab.h"
#include "puzzle/room_stage.h"

namespace tisa::board {

class SpriteDataBase;
class IngameData;
class GameWindow;
class Room;

class MapBuilder : public engine::Component {
 public:
  MapBuilder();

  std::string xmlFileName = "C5S8";
  engine::Ref<SpriteDataBase> spriteDataBase;
  engine::Ref<IngameData> ingameData;
  engine::Ref<engine::GameObject> backGround;
  engine::Ref<GameWindow> gameWindow;
  float space = 25;
  // The room template: builds one cell under the board window.
  engine::Prefab<Room> room;
  int mapX = 0;
  int mapY = 0;
  std::vector<Room*> roomList;
  bool test = true;
  pugi::xml_document xmlDoc;

  // The stage as the puzzle reader read it (the board refuses what the reader refuses).
  std::optional<puzzle::RoomStage> stage;
  std::string loadError;
  bool loaded = false;

  void OnEnable() override;

  bool LoadXML(const std::string& stageCode);
  void SetMapRange();
  void GenerateRoom();
  void CalculatePanelSize();
  void CalculateSpriteSize(float x);
  void SetRoom();
  void SetEdge();
  void TutorialSet();
  void InitRoomInfo();
  void ChangeBackground();
  // Gives a cell the input component of a control scheme (1 auto-click, 2 click-and-click,
  // anything else drag), replacing the one it has.
  void SetInputScheme(Room* cell, int scheme);

  // The grid cell size now (layout units).
  engine::Vector2 cellSize() const;

 private:
  engine::Routine Loading();
  engine::Routine ReturnToChapters();
  void Refuse(const std::string& why);
  bool built_ = false;
};

}  // namespace tisa::board
