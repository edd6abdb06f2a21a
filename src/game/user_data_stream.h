#pragma once
// The progress record as the .NET binary formatter stores it: UserData, UserData+Chapter
// and UserData+Chapter+Stage class records, the platform's generic list class closed over
// the element class, objects written in the order they are first met.

#include <optional>
#include <string>
#include <string_view>

#include "game/user_data.h"

namespace tisa::game {

// The library record our files carry: the game's code library.
inline constexpr std::string_view kGameLibrary =
    "Tisa, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The whole stream for `data`, naming `library` as the classes' library.
std::string EncodeUserData(const UserData& data, std::string_view library = kGameLibrary);

struct DecodedUserData {
  std::optional<UserData> data;  // set when the stream holds a UserData graph
  std::string error;             // otherwise why it was rejected
};

// Reads a stream of this graph whatever library name it carries. Rejects (with a reason)
// malformed streams, a root that is not a UserData, members of the wrong kind, and
// objects shared by two owners (so the record can never be larger than the file).
DecodedUserData DecodeUserData(std::string_view bytes);

}  // namespace tisa::game
