#pragma once
// Resources are loaded by path without extension ("Image/title", "voice/c1s1_03").
// A path may only name something inside the resource folder: segments of letters, digits,
// "_", "-" and "." (no "..", no absolute paths), so names that come from data files cannot
// reach elsewhere on disk.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tisa::engine {

void SetResourceRoot(const std::filesystem::path& root);
const std::filesystem::path& ResourceRoot();

// True when `path` is a safe resource path (see above).
bool IsSafeResourcePath(std::string_view path);

// The file for `path` with the first of `extensions` (each with its dot) that exists;
// nothing (and a log line) when the path is unsafe or no file exists.
std::optional<std::filesystem::path> FindResource(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions);

// Reads a text resource ("XML/C1S1" -> resources/XML/C1S1.xml, or .txt, .srt, .tsv).
// Nothing, with a log line, when it is missing or unreadable.
std::optional<std::string> LoadTextResource(std::string_view path);

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace tisa::engine
