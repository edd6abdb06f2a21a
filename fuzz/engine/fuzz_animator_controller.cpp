// Animation controller files: any bytes parse or are refused with a reason, and a parsed
// controller runs a few frames with its parameters flipped without fault.
#include <cstdint>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (tisa::engine::SetLogToStderr(false), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto controller = tisa::engine::AnimatorController::Parse(text, "fuzz", &error);
  if (!controller) return 0;
  tisa::engine::World world;
  auto* animator = world.CreateObject("piece")->AddComponent<tisa::engine::Animator>();
  animator->SetController(controller);
  for (auto& [name, value] : controller->boolDefaults) animator->SetBool(name, !value);
  for (auto& trigger : controller->triggers) animator->SetTrigger(trigger);
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 30);
  return 0;
}
