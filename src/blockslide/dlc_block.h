#pragma once
// Every piece of the block-slide board (bar, square, room, cloud) carries a DLCBlock: its
// kind and length, whether it is fixed, the cell it was built on. A press (or, in the
// auto-click scheme, the pointer coming onto it) asks the controller to select it; in the
// two click schemes the selected block shows its frame and an arrow for every direction
// the slide rule allows. Rooms also carry a DlcRoom (opening and the heroine inside).
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_events.h"
#include "blockslide/slide_rule.h"

namespace tisa::blockslide {

class DLCGameData;
class DLCObject;
class DLCPlayer;
class KeyBoardController;

class DLCBlock : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  DLCBlockType type = DLCBlockType::None;
  engine::Ref<DLCObject> currentObject;
  engine::Ref<DLCGameData> gameData;
  bool locked = false;
  engine::Ref<KeyBoardController> controller;
  bool mouseHover = false;
  int myPoint = 0;
  int length = 1;
  engine::Ref<engine::GameObject> indicator;
  engine::Ref<engine::GameObject> L, R, U, D;
  engine::Ref<engine::Transform> selectedObj;
  Location selectedLocation;
  Location targetLocation;

  void Awake() override;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  // The press steps (also what a hover does in the auto-click scheme).
  void Select();
  // Shows the frame and the arrows of the directions the rule allows now; only while this
  // block is the controller's selection.
  void ShowArrows();
  void HideArrows();
  bool arrowsShown() const;
  // An arrow of this block was clicked.
  void ArrowClicked(Direction d);

 protected:
  bool GetEmpty(Direction currentInput);

 private:
  engine::Routine HideLater();
  KeyBoardController* Controller();
};

// On the root of every room: where it opens and the heroine while she stands in it.
class DlcRoom : public engine::Component {
 public:
  Direction openDirection = Direction::None;
  engine::Ref<DLCPlayer> daram;
};

// On a decoration inside a room: turns with the room picture (its parent's first child).
class DlcRotater : public engine::Component {
 public:
  void Start() override;
};

// One arrow of a block's frame: a click asks the controller to slide the block that way.
class DLCArrow : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  Direction direction = Direction::None;
  engine::Ref<DLCBlock> block;
  // The arrow takes the press itself (it must not reach the block under it), and acts on
  // the click.
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace tisa::blockslide
