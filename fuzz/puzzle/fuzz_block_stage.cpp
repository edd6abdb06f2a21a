// Feeds arbitrary bytes to the block-slide stage reader, then searches a
// little on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle/block_solver.h"
#include "puzzle/block_stage_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tisa::puzzle;
  auto r = read_block_stage(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!r.ok()) return 0;
  SolveLimits limits;
  limits.max_states = 300;
  solve_blocks(*r.value, limits);
  return 0;
}
