#pragma once
// The progress file "tavrel.data" in the persistent data folder. Writes are whole-file and
// crash-safe (a temporary file, flushed to disk, renamed over the old one). A file that
// exists but does not hold a progress record is moved aside as "tavrel.data.damaged-N"
// (never over an earlier one), so the player's old bytes stay on disk.

#include <filesystem>
#include <optional>
#include <string>

#include "game/user_data.h"

namespace tisa::game {

class SaveFile {
 public:
  static constexpr const char* kFileName = "tavrel.data";

  enum class Status {
    Missing,  // no file: a first run
    Loaded,   // `data` holds the record
    Damaged,  // the file could not be read; see `reason` and `keptAside`
  };

  struct LoadResult {
    Status status = Status::Missing;
    std::optional<UserData> data;
    std::string reason;
    std::filesystem::path keptAside;  // empty when the damaged file could not be moved
  };

  explicit SaveFile(std::filesystem::path dataFolder);

  const std::filesystem::path& Path() const { return path_; }

  // Reads the file. A damaged file is moved aside and logged with its reason. When it
  // cannot be moved, later saves are refused so it is not overwritten.
  LoadResult Load();

  // Writes the whole record. Returns false (and logs why) when it could not.
  bool Save(const UserData& data);

  // The crash-safe whole-file write every save uses: `bytes` go to "<file>.tmp", are
  // flushed to disk and renamed over `file`, so a crash leaves the old file or the new
  // one. False with the reason in `error` when it could not.
  static bool WriteWholeFile(const std::filesystem::path& file, const std::string& bytes,
                             std::string* error);

 private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
  bool writeBlocked_ = false;
};

}  // namespace tisa::game
