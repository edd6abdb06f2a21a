/*
 * Loads and stores the progress record as one whole file. Load reads the bytes, has them decoded,
 * and on failure moves the file aside; if that fails too it sets a flag that makes Save refuse for
 * the rest of this object's life. Load therefore has to run before the first Save for the old
 * bytes to be protected. Save encodes the record and hands it to WriteWholeFile, which replaces
 * the file by a rename.
 */
#include "game/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/game_log.h"
#include "game/user_data_stream.h"

namespace tisa::game {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Loops because write() may take only part of the bytes; `done` marks where the next call resumes.
// On false, errno still holds the cause for the caller.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal arrived before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
  // Best effort: the rename has already happened, so a folder that cannot be opened is not
  // reported as a failure.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Moves `from` to the first free "<name>.damaged-N"; link() never replaces an existing
// file, so an earlier damaged copy is never overwritten.
std::optional<fs::path> KeepAside(const fs::path& from) {
  for (int n = 1; n < 10000; ++n) {
    fs::path to = from;
    to += ".damaged-" + std::to_string(n);
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      SyncFolder(from.parent_path());
      return to;
    }
    // The name is taken, so the next number is tried; other errors go to the rename below.
    if (errno == EEXIST) continue;
    // A file system without hard links: rename only onto a name that is still free.
    std::error_code ec;
    if (!fs::exists(to, ec) && !ec) {
      fs::rename(from, to, ec);
      if (!ec) return to;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

SaveFile::SaveFile(fs::path dataFolder)
    : folder_(std::move(dataFolder)), path_(folder_ / kFileName) {}

SaveFile::LoadResult SaveFile::Load() {
  LoadResult result;
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    // When the check itself fails the file may well exist, so control goes on to the read instead
    // of reporting a first run.
    if (!ec) return result;  // a first run
  }
  std::string bytes;
  std::string reason;
  {
    std::ifstream in(path_, std::ios::binary);
    if (in) {
      std::ostringstream content;
      content << in.rdbuf();
      if (in.bad()) {
        reason = "read error";
      } else {
        bytes = content.str();
      }
    } else {
      reason = "cannot open: " + ErrnoText();
    }
  }
  if (reason.empty()) {
    DecodedUserData decoded = DecodeUserData(bytes);
    if (decoded.data) {
      result.status = Status::Loaded;
      result.data = std::move(decoded.data);
      return result;
    }
    reason = decoded.error;
  }
  result.status = Status::Damaged;
  result.reason = reason;
  if (auto kept = KeepAside(path_)) {
    result.keptAside = *kept;
    GameLog("save file " + path_.string() + " is damaged (" + reason + "); kept aside as " +
            kept->filename().string());
  } else {
    // The damaged file still has its real name, and a save would rename a new file over it.
    writeBlocked_ = true;
    GameLog("save file " + path_.string() + " is damaged (" + reason +
            ") and could not be moved aside; progress will not be saved over it");
  }
  return result;
}

bool SaveFile::WriteWholeFile(const fs::path& file, const std::string& bytes, std::string* error) {
  // The temporary file sits beside the target because rename() works only within one file system.
  fs::path temporary = file;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + temporary.string() + ": " + ErrnoText();
    return false;
  }
  // The bytes must reach the disk before the rename; otherwise a crash could leave the real name
  // on incomplete content.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Taken before close(), which may change errno.
  std::string failure = ok ? "" : ErrnoText();
  // A close error counts only when the write succeeded, so the first failure is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = ErrnoText();
  }
  if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
    ok = false;
    failure = ErrnoText();
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    if (error) *error = "cannot write " + file.string() + ": " + failure;
    return false;
  }
  fs::path folder = file.parent_path();
  // A bare file name has an empty parent path, which stands for the current folder.
  SyncFolder(folder.empty() ? fs::path(".") : folder);
  return true;
}

bool SaveFile::Save(const UserData& data) {
  if (writeBlocked_) {
    GameLog("save refused: the damaged save file " + path_.string() + " is still in place");
    return false;
  }
  std::error_code ec;
  // The result is not checked here: if the folder is absent, creating the temporary file fails and
  // gives the message.
  fs::create_directories(folder_, ec);
  std::string error;
  if (!WriteWholeFile(path_, EncodeUserData(data), &error)) {
    GameLog(error);
    return false;
  }
  return true;
}

}  // namespace tisa::game
