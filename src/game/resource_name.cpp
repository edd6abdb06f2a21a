/*
 * Decides whether a name may become part of a resource path, and logs the refusals.
 */
#include "game/resource_name.h"

#include <string>

#include "game/game_log.h"

namespace tisa::game {

bool IsSafeResourceName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Slashes, dots, spaces and non-ASCII bytes all fail here, so "a/b" and ".." are refused.
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool CheckResourceName(std::string_view name, std::string_view operation) {
  if (IsSafeResourceName(name)) return true;
  std::string line(operation);
  line += ": refused resource name \"";
  for (char c : name) {
    // Keep the log line printable whatever the name holds.
    unsigned char u = static_cast<unsigned char>(c);
    // Control characters, line breaks among them, become "?", which keeps the entry on one line.
    // Bytes from 0x80 up pass unchanged.
    if (u < 0x20 || u == 0x7f) {
      line += '?';
    } else {
      line += c;
    }
  }
  line += "\" (only letters, digits and _ are allowed)";
  GameLog(line);
  return false;
}

}  // namespace tisa::game
