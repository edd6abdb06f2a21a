#pragma once
// Whole-file writes that a crash cannot tear: the bytes go to a temporary file beside the
// target, are flushed to disk, and the temporary file is renamed over the target, so the
// target is always the old file or the new one. And a way to keep an unreadable file aside.

#include <filesystem>
#include <string_view>

namespace tisa::engine {

// Writes `bytes` to `target` as described; false (and a log line) on failure, in which case
// the old file is untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Renames `file` to "<file>.damaged-N" with the first free N and returns the new path
// (empty when the rename failed). The bytes are never deleted.
std::filesystem::path KeepAside(const std::filesystem::path& file);

}  // namespace tisa::engine
