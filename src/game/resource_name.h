#pragma once
// Names that the game appends to a resource folder ("Subtitle/" + story name, "XML/" +
// stage code) come from data and buttons; only letters, digits and "_" may pass, so no
// name reaches outside resources/.

#include <string_view>

namespace tisa::game {

// True for a non-empty name of ASCII letters, digits and "_".
bool IsSafeResourceName(std::string_view name);

// IsSafeResourceName, with a log line naming `operation` when the name is refused.
bool CheckResourceName(std::string_view name, std::string_view operation);

}  // namespace tisa::game
