#include "blockslide/dlc_map_builder.h"

#include <cstdlib>

#include "blockslide/dlc_block.h"
#include "blockslide/dlc_game_data.h"
#include "blockslide/dlc_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "puzzle/block_stage_reader.h"

namespace tisa::blockslide {
using namespace engine;

namespace {

DLCMapBuilder::StageSource& Source() {
  static DLCMapBuilder::StageSource source;
  return source;
}

SpriteRenderer* FirstSprite(GameObject* piece) { return piece->GetComponentInChildren<SpriteRenderer>(true); }

DLCBlock* FirstBlock(GameObject* piece) { return piece->GetComponentInChildren<DLCBlock>(true); }

int Number(const pugi::xml_node& n) { return std::atoi(n.child_value()); }

}  // namespace

void DLCMapBuilder::SetStageSource(StageSource source) { Source() = std::move(source); }

std::optional<std::string> DLCMapBuilder::ReadStage(const std::string& code) {
  if (Source()) return Source()(code);
  return LoadTextResource("XML/" + code);
}

DLCMapBuilder::DLCMapBuilder() { RegisterMethod("ReturnToSelect", [this] { ReturnToSelect(); }); }

void DLCMapBuilder::Start() { BuildStage(); }

Transform* DLCMapBuilder::BoardRoot() const {
  return gameWindow ? gameWindow->transform()->parent() : nullptr;
}

void DLCMapBuilder::Refuse(const std::string& why) {
  error_ = why;
  LogError("block-slide stage refused: " + why);
  if (notice) notice->SetActive(true);
  if (noticeText) noticeText->SetText(why);
  Invoke("ReturnToSelect", 1.5f);
}

void DLCMapBuilder::ReturnToSelect() { World::Current().LoadScene(game::scene::DLCSelectChapter); }

bool DLCMapBuilder::LoadXML(const std::string& fname) {
  std::string name = "XML/" + fname;
  if (fname.size() != 4 || fname[0] != 'D') {
    Refuse(name + ": not a block-slide stage code");
    return false;
  }
  std::optional<std::string> text = ReadStage(fname);
  if (!text) {
    Refuse(name + ": the stage file is missing");
    return false;
  }
  auto read = puzzle::read_block_stage(*text, name);
  if (!read.ok()) {
    Refuse(read.error);
    return false;
  }
  model_ = *read.value;
  xmlDoc.load_buffer(text->data(), text->size());
  return true;
}

void DLCMapBuilder::BuildStage() {
  dLCGameData = World::Current().FindObjectOfType<DLCGameData>();
  game::Manager* manager = game::Manager::Instance();
  std::string stage = istest ? testStage : manager->currentStage;
  if (!dLCGameData || !gameWindow || !BoardRoot()) {
    Refuse("the block-slide scene has no grid data or window");
    return;
  }
  if (!LoadXML(stage)) return;
  SetMapRange();
  LayTray();
  GenerateRoom();
  SetEmpty();
  int chapter = manager->currentStage.size() > 1 ? manager->currentStage[1] - '0' : 0;
  if (chapter >= 1 && chapter <= int(mapArray.size())) {
    if (img) img->sprite = mapArray[size_t(chapter - 1)];
    if (pauseImg) pauseImg->sprite = mapArray[size_t(chapter - 1)];
  }
  dLCGameData->CellSet();
  WindowResize();
  if (manager->currentStage == "D4S2") D4S2ReSize();
  Screen::SetResolution(Screen::width(), Screen::height(), manager->mode);
  built_ = true;
}

void DLCMapBuilder::SetMapRange() {
  pugi::xml_node game = xmlDoc.document_element();
  mapX = game.attribute("column").as_int();
  mapY = game.attribute("row").as_int();
  Log("columns " + std::to_string(mapX));
  DLCGameData& d = *dLCGameData.get();
  d.mapSizeX = mapX;
  d.mapSizeY = mapY;
  Vector2 size = gameWindow->DrawSize();  // the window's rectangle in its own units
  d.mapWidth = size.x;
  d.mapHegth = size.y;
  d.SetTileData(mapX, mapY);
}

void DLCMapBuilder::GenerateRoom() {
  std::vector<pugi::xml_node> maps;
  for (pugi::xpath_node n : xmlDoc.select_nodes("//Map")) maps.push_back(n.node());
  if (!maps.empty() && maps.front().first_child()) Log(std::string("first entry: ") + maps.front().first_child().name());
  for (const auto& m : maps) SetRoom(m);
}

void DLCMapBuilder::SetRoom(const pugi::xml_node& map) {
  DLCGameData& d = *dLCGameData.get();
  Transform* root = BoardRoot();
  int a = map.attribute("index").as_int();
  Vector2 at = d.tileMap[size_t(a)];
  bool sticked = static_cast<bool>(map.child("sticked"));
  auto place = [&](GameObject* piece) {
    piece->transform()->SetLocalPosition({at.x, at.y, 0});
    DLCBlock* b = FirstBlock(piece);
    if (b) {
      b->myPoint = a;
      if (sticked) b->locked = true;
    }
    return b;
  };
  auto mark = [&](int cell) {
    if (cell >= 0 && cell < int(d.tileState.size())) d.tileState[size_t(cell)] = 1;
  };
  if (pugi::xml_node h = map.child("horizontal")) {
    int n = Number(h);
    const Prefab<DLCBlock>& t = n == 2 ? horizontal2 : n == 3 ? horizontal3 : horizontal4;
    GameObject* piece = Make(t, root);
    Calculate2(piece, n);
    place(piece);
    for (int j = 0; j < n; ++j) mark(a + j);
  } else if (pugi::xml_node v = map.child("vertical")) {
    int n = Number(v);
    const Prefab<DLCBlock>& t = n == 2 ? vertical2 : n == 3 ? vertical3 : vertical4;
    GameObject* piece = Make(t, root);
    Calculate3(piece, n);
    place(piece);
    for (int j = 0; j < n; ++j) mark(a + j * mapX);
  } else if (map.child("square")) {
    GameObject* piece = Make(squreBlock, root);
    CalculateBlockSize(piece, 2, 2);
    place(piece);
    for (int c : {a, a + 1, a + mapX, a + mapX + 1}) mark(c);
  } else {
    if (pugi::xml_node dir = map.child("direction")) {
      int value = Number(dir);
      GameObject* r = Make(room, root);
      auto* dlcRoom = r->GetComponent<DlcRoom>();
      Transform* picture = r->transform()->childCount() > 0 ? r->transform()->GetChild(0) : nullptr;
      float turn = 0;
      Direction open = Direction::None;
      if (value == 1) turn = 180, open = Direction::Up;
      if (value == 2) turn = -90, open = Direction::Left;
      if (value == 3) turn = 90, open = Direction::Right;
      if (value == 4) open = Direction::Down;
      if (picture) picture->SetLocalEulerAngles({0, 0, turn});
      if (dlcRoom) dlcRoom->openDirection = open;
      DLCBlock* block = FirstBlock(r);
      if (map.child("character")) {
        GameObject* holder = Make(player, r->transform());
        holder->transform()->SetLocalPosition({0, 0, 0});
        auto* heroine = holder->GetComponentInChildren<DLCPlayer>(true);
        if (block) {
          block->gameObject()->SetTag("Player");
          block->currentObject = heroine;
        }
        if (dlcRoom) dlcRoom->daram = heroine;
      } else if (map.child("goal")) {
        GameObject* marker = Make(goal, r->transform());
        marker->transform()->SetLocalPosition({0, 0, 0});
        if (block) {
          block->gameObject()->SetTag("Finish");
          block->currentObject = marker->GetComponentInChildren<DLCGoal>(true);
          block->locked = true;
        }
      }
      CalculateBlockSize(r, 1, 1);
      place(r);
      if (sticked && !d.bambooArray.empty()) {
        int pick = Random::Range(0, 4) % int(d.bambooArray.size());
        Transform* rt = block ? block->transform() : r->transform();
        for (int i = 0; i < 2 && i < rt->childCount(); ++i)
          if (auto* sr = rt->GetChild(i)->gameObject()->GetComponent<SpriteRenderer>())
            sr->sprite = d.bambooArray[size_t(pick)];
      }
    }
    if (map.child("cloud")) {
      GameObject* c = Make(cloud, root);
      CalculateBlockSize(c, 1, 1);
      c->transform()->SetLocalPosition({at.x, at.y, 0});
      if (auto* b = c->GetComponent<DLCBlock>()) b->myPoint = a;
    }
    mark(a);
  }
}

void DLCMapBuilder::SetEmpty() {
  DLCGameData& d = *dLCGameData.get();
  Transform* root = BoardRoot();
  float w = d.tileWidth;
  auto hide = [](GameObject* piece) {
    int off = 0;
    for (SpriteRenderer* sr : piece->GetComponentsInChildren<SpriteRenderer>(true))
      if (off++ < 2) sr->SetEnabled(false);
    if (DLCBlock* b = FirstBlock(piece)) b->SetEnabled(false);
    piece->SetName("Border");
  };
  struct Border { bool vertical; Vector2 at; };
  Vector2 first = d.tileMap[0];
  Vector2 lastInRow = d.tileMap[size_t(mapX - 1)];
  Vector2 lastRow = d.tileMap[size_t(mapX * (mapY - 1))];
  Border borders[4] = {{true, first + Vector2{-1.02f * w, 0}},
                       {false, first + Vector2{0, 1.02f * w}},
                       {true, lastInRow + Vector2{1.02f * w, 0}},
                       {false, lastRow + Vector2{0, -1.02f * w}}};
  for (const Border& b : borders) {
    GameObject* piece = Make(b.vertical ? vertical3 : horizontal4, root);
    if (!piece) continue;
    if (b.vertical) {
      Calculate3(piece, 3);
    } else {
      Calculate2(piece, 4);
      Vector3 s = piece->transform()->localScale();
      piece->transform()->SetLocalScale({s.x * 3, s.y, s.z});
    }
    piece->transform()->SetLocalPosition({b.at.x, b.at.y, 0});
    hide(piece);
  }
}

// The ground under every cell and the frame round the board, drawn under the pieces; the
// pictures are a cell wide (256 pixels) and placed as the board's art notes say.
void DLCMapBuilder::LayTray() {
  if (!trayCell || !traySide || !trayCorner) return;
  DLCGameData& d = *dLCGameData.get();
  Transform* root = BoardRoot();
  float w = d.tileWidth, s = w / trayCell->size().x;
  auto lay = [&](const SpritePtr& picture, const char* name, Vector2 at, float turn, int order) {
    GameObject* o = World::Current().CreateObject(name, root);
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    o->transform()->SetLocalEulerAngles({0, 0, turn});
    o->transform()->SetLocalScale({s, s, 1});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = picture;
    sr->sortingOrder = order;
  };
  for (int r = 0; r < mapY; ++r)
    for (int c = 0; c < mapX; ++c) {
      Vector2 at = d.tileMap[size_t(r * mapX + c)];
      lay(trayCell, "TrayCell", at, 0, -12);
      if (r == 0) lay(traySide, "TraySide", at + Vector2{0, w / 2}, 0, -11);
      if (r == mapY - 1) lay(traySide, "TraySide", at + Vector2{0, -w / 2}, 180, -11);
      if (c == 0) lay(traySide, "TraySide", at + Vector2{-w / 2, 0}, 90, -11);
      if (c == mapX - 1) lay(traySide, "TraySide", at + Vector2{w / 2, 0}, -90, -11);
    }
  Vector2 tl = d.tileMap[0], br = d.tileMap[size_t(mapX * mapY - 1)];
  lay(trayCorner, "TrayCorner", {tl.x - w / 2, tl.y + w / 2}, 0, -10);
  lay(trayCorner, "TrayCorner", {tl.x - w / 2, br.y - w / 2}, 90, -10);
  lay(trayCorner, "TrayCorner", {br.x + w / 2, br.y - w / 2}, 180, -10);
  lay(trayCorner, "TrayCorner", {br.x + w / 2, tl.y + w / 2}, -90, -10);
}

void DLCMapBuilder::CalculateBlockSize(GameObject* piece, float w, float h) {
  SpriteRenderer* sr = piece ? FirstSprite(piece) : nullptr;
  if (!sr || sr->DrawSize().x <= 0) return;
  float s = dLCGameData->tileWidth / sr->DrawSize().x;
  tScaleX = s;
  piece->transform()->SetLocalScale({s * w, s * h, 1});
}

void DLCMapBuilder::Calculate2(GameObject* piece, int n) {
  SpriteRenderer* sr = piece ? FirstSprite(piece) : nullptr;
  if (!sr || sr->DrawSize().x <= 0) return;
  float s = dLCGameData->tileWidth * float(n) / sr->DrawSize().x;
  piece->transform()->SetLocalScale({s, s, 1});
}

void DLCMapBuilder::Calculate3(GameObject* piece, int n) {
  SpriteRenderer* sr = piece ? FirstSprite(piece) : nullptr;
  if (!sr || sr->DrawSize().y <= 0) return;
  float s = dLCGameData->tileWidth * float(n) / sr->DrawSize().y;
  piece->transform()->SetLocalScale({s, s, 1});
}

void DLCMapBuilder::WindowResize() {
  Transform* win = gameWindow->transform();
  float tile = dLCGameData->tileWidth;
  if (mapX % 2 == 0) {
    Vector3 p = win->localPosition();
    win->SetLocalPosition({p.x + tile / 2, p.y, p.z});
  }
  float width = gameWindow->DrawSize().x;
  if (tile * float(mapX) >= width) return;
  Vector3 s = win->localScale();
  win->SetLocalScale({s.x * (tile * float(mapX) / width) * 1.05f, 1.05f, s.z});
}

void DLCMapBuilder::D4S2ReSize() {
  Transform* root = BoardRoot();
  for (int i = 1; i < root->childCount(); ++i) {
    Transform* c = root->GetChild(i);
    Vector3 p = c->localPosition();
    c->SetLocalPosition({p.x - 133.25f, p.y, p.z});
  }
  for (int c = 0; c < mapX; ++c)
    for (int r = 0; r < mapY; ++r)
      if (Cell* cell = dLCGameData->cellAt(c, r)) cell->point.x -= 133.25f;
}

}  // namespace tisa::blockslide
