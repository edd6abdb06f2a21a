// Any bytes through the save reader: it loads or refuses, and whatever loads is stored
// and read back unchanged.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/user_data_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto decoded = tisa::game::DecodeUserData(bytes);
  if (!decoded.data) {
    if (decoded.error.empty()) std::abort();
    return 0;
  }
  auto again = tisa::game::DecodeUserData(tisa::game::EncodeUserData(*decoded.data));
  if (!again.data || !(*again.data == *decoded.data)) std::abort();
  return 0;
}
