// Feeds arbitrary bytes to the room-sliding map reader, then searches a
// little on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle/room_rules.h"
#include "puzzle/room_solver.h"
#include "puzzle/room_stage_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tisa::puzzle;
  auto r = read_room_stage(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!r.ok()) return 0;
  SolveLimits limits;
  limits.max_states = 300;
  limits.allow_timing_dependent = true;
  solve_rooms(*r.value, limits);
  return 0;
}
