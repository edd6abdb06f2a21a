#include "engine/core/app_control.h"

#include "engine/core/log.h"

namespace tisa::engine::AppControl {
namespace {
bool quit = false;
int targetFps = 60;
}  // namespace

void Quit() {
  if (!quit) Log("quit requested");
  quit = true;
}
bool QuitRequested() { return quit; }
void ClearQuit() { quit = false; }

void SetTargetFrameRate(int fps) { targetFps = fps; }
int TargetFrameRate() { return targetFps; }
int FrameBudgetMs() { return targetFps > 0 ? 1000 / targetFps : 0; }

}  // namespace tisa::engine::AppControl
