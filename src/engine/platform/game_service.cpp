#include "engine/platform/game_service.h"

namespace tisa::engine {

GameService& GameService::Shared() {
  static LocalGameService local;
  return local;
}

}  // namespace tisa::engine
