#include "app/board_play.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/application.h"
#include "board/board_scene.h"
#include "board/board_state.h"
#include "board/ingame_data.h"
#include "board/map_builder.h"
#include "board/move_system.h"
#include "board/room.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/manager.h"
#include "game/scene_names.h"
#include "game/stage_code.h"

namespace tisa::app {
using namespace engine;

std::optional<std::vector<MoveToken>> ParseMoveTokens(const std::string& text, std::string* error) {
  std::vector<MoveToken> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    MoveToken t;
    t.text = word;
    size_t digits = 0;
    while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
    if (digits == 0 || digits > 6 || digits + 1 != word.size()) {
      if (error) *error = "unknown move '" + word + "' (a cell number and L, R, U, D or T)";
      return std::nullopt;
    }
    t.cell = std::stoi(word.substr(0, digits));
    switch (std::toupper(static_cast<unsigned char>(word.back()))) {
      case 'L': t.direction = board::SwipeDirection::Left; break;
      case 'R': t.direction = board::SwipeDirection::Right; break;
      case 'U': t.direction = board::SwipeDirection::Up; break;
      case 'D': t.direction = board::SwipeDirection::Down; break;
      case 'T': t.doublePress = true; break;
      default:
        if (error) *error = "unknown move '" + word + "' (a cell number and L, R, U, D or T)";
        return std::nullopt;
    }
    out.push_back(t);
  }
  return out;
}

World& BoardSession::world() { return app_.world(); }

bool BoardSession::Open(const std::string& stage, std::string* error, bool firstRunChoice) {
  game::Manager* manager = game::Manager::Instance();
  board::ResetStageEnd();
  // Straight to the board: no first-run control choice (unless a test asks for it).
  board::DefaultBoardSceneOptions().firstRunChoice = firstRunChoice;
  manager->LoadGame(stage);
  // Straight to the board: the opening story is not played here.
  world().LoadScene(game::scene::TestSceneKo);
  for (int i = 0; i < 600; ++i) {
    app_.RunFrame();
    if (world().activeSceneName() != game::scene::TestSceneKo) continue;
    auto* builder = world().FindObjectOfType<board::MapBuilder>();
    if (!builder) continue;
    if (!builder->loadError.empty()) {
      if (error) *error = builder->loadError;
      return false;
    }
    if (builder->loaded) return true;
  }
  if (error) *error = "the board did not open";
  return false;
}

int BoardSession::cellCount() const {
  auto* data = app_.world().FindObjectOfType<board::IngameData>();
  return data ? int(data->roomTable.size()) : 0;
}

bool BoardSession::ended() const { return !board::LastStageEnd().empty(); }

bool BoardSession::WaitSettled(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (ended()) return true;
    if (board::BoardSettled(world())) return true;
    app_.RunFrame();
  }
  return false;
}

bool BoardSession::Apply(const MoveToken& token) {
  auto* moves = world().FindObjectOfType<board::MoveSystem>();
  auto* data = world().FindObjectOfType<board::IngameData>();
  board::Room* cell = data ? data->RoomAt(token.cell) : nullptr;
  if (!moves || !cell) return false;
  const int before = moves->movesMade;
  if (token.doublePress) {
    // The double press the input components make: the second of two quick presses.
    moves->inputRoom = cell;
    moves->DoubleClick();
  } else {
    moves->Swiped(token.direction, cell);
  }
  app_.RunFrame();
  return moves->movesMade != before;
}

std::string BoardSession::outcome() const {
  const std::string& end = board::LastStageEnd();
  return end.empty() ? "continues" : end;
}

int BoardSession::moves() const { return game::Manager::Instance()->moveCount; }
int BoardSession::stars() const { return game::Manager::Instance()->starCount; }

std::string BoardSession::TraceLine(const MoveToken& token, bool accepted) const {
  World& w = app_.world();
  auto* data = w.FindObjectOfType<board::IngameData>();
  const bool locked = data && data->lockWall && data->lockWall->activeSelf();
  std::ostringstream out;
  out << "{\"token\": \"" << token.text << "\", \"accepted\": " << (accepted ? "true" : "false")
      << ", \"count\": " << moves() << ", \"outcome\": \"" << outcome() << "\", \"pieces\": " << board::PiecesJson(w)
      << ", \"locked\": " << (locked ? "true" : "false") << ", \"rooms\": " << board::RoomsJson(w) << "}";
  return out.str();
}

int PlayMoves(Application& app) {
  const AppOptions& options = app.options();
  std::string error;
  auto tokens = ParseMoveTokens(options.moves, &error);
  if (!tokens) {
    std::fprintf(stderr, "tisa: %s\n", error.c_str());
    return 2;
  }
  if (!game::ParseStageCode(options.stage)) {
    std::fprintf(stderr, "tisa: '%s' is not a stage code\n", options.stage.c_str());
    return 2;
  }
  // Without a screenshot nothing needs drawing.
  if (options.screenshot.empty()) app.world().SetDrawHook(nullptr);
  BoardSession session(app);
  if (!session.Open(options.stage, &error)) {
    std::fprintf(stderr, "tisa: %s\n", error.c_str());
    return 1;
  }
  for (const MoveToken& t : *tokens)
    if (t.cell < 0 || t.cell >= session.cellCount()) {
      std::fprintf(stderr, "tisa: move '%s' names cell %d, off the %d-cell board\n", t.text.c_str(), t.cell,
                   session.cellCount());
      return 2;
    }
  std::ofstream trace;
  if (!options.trace.empty()) trace.open(options.trace);
  const long stopAt = options.frames;  // with a screenshot: stop at this frame
  for (const MoveToken& t : *tokens) {
    if (stopAt > 0 && app.framesRun() >= stopAt) break;
    session.WaitSettled();
    bool accepted = false;
    if (!session.ended()) {
      accepted = session.Apply(t);
      if (stopAt > 0) {
        while (app.framesRun() < stopAt && !session.ended() && !board::BoardSettled(app.world())) app.RunFrame();
      } else {
        session.WaitSettled();
      }
    }
    if (trace) trace << session.TraceLine(t, accepted) << "\n";
  }
  if (stopAt <= 0) session.WaitSettled();
  while (stopAt > 0 && app.framesRun() < stopAt && !session.ended()) app.RunFrame();
  std::printf("outcome=%s moves=%d stars=%d\n", session.outcome().c_str(), session.moves(), session.stars());
  std::fflush(stdout);
  if (!options.screenshot.empty()) {
    app.renderer().pictures().WaitIdle();
    app.renderer().Draw(app.world());
    if (!app.renderer().Screenshot(options.screenshot)) return 1;
  }
  return 0;
}

}  // namespace tisa::app
