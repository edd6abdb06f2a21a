#pragma once
// The persistent data folder: the save file, the settings store, the log and caches live
// here. By default the user's data folder for the game; `--data-dir DIR` points it at DIR.

#include <filesystem>

namespace tisa::engine {

// Sets the folder (created when missing). Empty: the user's data folder.
void SetDataFolder(const std::filesystem::path& folder);
// The folder, with no trailing separator (the game appends "/tavrel.data" and the like).
const std::filesystem::path& DataFolder();

}  // namespace tisa::engine
