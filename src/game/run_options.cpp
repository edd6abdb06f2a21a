#include "game/run_options.h"

namespace tisa::game {
namespace {
RunOptions current;
}

const RunOptions& GetRunOptions() { return current; }
void SetRunOptions(const RunOptions& options) { current = options; }

}  // namespace tisa::game
