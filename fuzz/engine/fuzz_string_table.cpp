// Interface string tables: any bytes parse into a table without fault.
#include <cstdint>
#include <string_view>

#include "engine/ui/localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int bad = 0;
  auto table = tisa::engine::ParseStringTable(std::string_view(reinterpret_cast<const char*>(data), size), &bad);
  (void)table;
  return 0;
}
