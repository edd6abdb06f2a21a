#pragma once
// The progress record as JSON for players and maintainers: one key per field, in the
// record's order, each chapter a list of its stages' star counts.

#include <string>

#include "game/user_data.h"

namespace tisa::game {

std::string UserDataToJson(const UserData& data);

}  // namespace tisa::game
